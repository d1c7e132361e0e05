// What the program and the tests load at run time rather than link is on the machine; a missing
// piece is named with the Debian package that ships it (scripts/setup installs them all).

#include "FirebirdClient.h"
#include "FirebirdRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// The keys of the Qt plugins of one kind ("platforms", "printsupport"), read from their
// metadata as Qt's own plugin lookup does, without loading them.
QStringList pluginKeys(const QString &kind) {
    QStringList keys;
    for (const QString &base : QCoreApplication::libraryPaths()) {
        const QDir dir(base + '/' + kind);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QJsonObject meta =
                QPluginLoader(dir.filePath(file)).metaData().value("MetaData").toObject();
            for (const auto &k : meta.value("Keys").toArray())
                keys << k.toString().toLower();
        }
    }
    return keys;
}

struct Piece {
    const char *what;
    const char *package;
    std::function<bool()> present;
};

TEST(Installation, EveryPieceLoadedAtRunTimeIsInstalled) {
    const Piece pieces[] = {
        {"Qt SQL driver QIBASE (every database access)", "libqt6sql6-ibase",
         [] { return QSqlDatabase::drivers().contains("QIBASE"); }},
        {"Qt platform offscreen (the tests' windows, reports painted headless)", "libqt6gui6",
         [] { return pluginKeys("platforms").contains("offscreen"); }},
        {"Qt platform xcb (the window on an X11 desktop)", "libqt6gui6",
         [] { return pluginKeys("platforms").contains("xcb"); }},
        {"Qt print support for CUPS (the preview's printing)", "libqt6printsupport6",
         [] { return pluginKeys("printsupport").contains("cupsprintersupport"); }},
        {"Firebird client library", "libfbclient2",
         [] { return carregarClienteFirebird(QString()); }},
        {"embedded Firebird engine", "firebird3.0-server-core",
         [] {
             const QString r = raizFirebirdSistema();
             return !r.isEmpty() && QFileInfo::exists(r + "/plugins/libEngine12.so") &&
                    QFileInfo::exists(r + "/intl/libfbintl.so");
         }},
        {"Qt's Portuguese translations (the window's file choosers and standard buttons)",
         "qt6-translations-l10n",
         [] {
             return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                      "/qtbase_pt_BR.qm");
         }},
        {"pdftotext (the report tests read their PDFs back)", "poppler-utils",
         [] { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }},
    };
    for (const Piece &p : pieces)
        EXPECT_TRUE(p.present()) << "Missing: " << p.what << ". Install the Debian package "
                                 << p.package << " (scripts/setup installs it).";
}

} // namespace
