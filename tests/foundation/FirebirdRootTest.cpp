// The private Firebird root: made private, and a planted folder (a link, a folder others can
// write, someone else's folder) is never used; nothing is deleted through a link.

#include "FirebirdRoot.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qorb;

namespace {

// A stand-in for an installed Firebird root; `plugin` names the one plugin it holds.
QString fakeSystemRoot(const TempDir &dir, const QString &name, const QByteArray &plugin) {
    const QString r = dir.path() + name;
    for (const char *sub : {"/plugins", "/UDF", "/lib", "/intl"})
        QDir().mkpath(r + sub);
    dir.write(name + "/plugins/libEngine12.so", plugin);
    dir.write(name + "/firebird.msg", "msg");
    dir.write(name + "/plugins.conf", "conf");
    dir.write(name + "/intl/fbintl.conf", "intl");
    dir.write(name + "/intl/libfbintl.so", "fbintl");
    return r;
}

mode_t modeOf(const QString &path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode;
}

// The root is ours to use: a real private folder whose plugins come from `sistema`.
void expectSafeRoot(const QString &root, const QString &sistema) {
    const mode_t m = modeOf(root);
    EXPECT_TRUE(S_ISDIR(m)) << "not a real folder";
    EXPECT_EQ(m & 0777, 0700u);
    EXPECT_EQ(QFileInfo(root).ownerId(), ::geteuid());
    EXPECT_EQ(QFileInfo(root + "/plugins").symLinkTarget(), sistema + "/plugins");
    QFile plugin(root + "/plugins/libEngine12.so");
    ASSERT_TRUE(plugin.open(QIODevice::ReadOnly));
    EXPECT_EQ(plugin.readAll(), "system");
}

struct Fixture {
    TempDir dir;
    QString parent = dir.path() + "run";
    QString root = parent + "/qorb-firebird";
    QString sistema = fakeSystemRoot(dir, "sistema", "system");
    // A root that would pass every check, but built on someone else's plugins.
    QString planted = dir.path() + "alheia/qorb-firebird";

    Fixture() {
        ::mkdir(QFile::encodeName(parent).constData(), 0700);
        QDir().mkpath(dir.path() + "alheia");
        const QString evil = fakeSystemRoot(dir, "evil", "evil");
        EXPECT_TRUE(prepararRaizFirebird(planted, evil));
    }
};

TEST(FirebirdRoot, IsMadePrivateAndThenReused) {
    Fixture f;
    QString motivo;
    ASSERT_TRUE(prepararRaizFirebird(f.root, f.sistema, &motivo)) << motivo.toStdString();
    expectSafeRoot(f.root, f.sistema);
    EXPECT_EQ(QFile(f.root + "/firebird.conf").size() > 0, true);
    f.dir.write("run/qorb-firebird/marca", "x");
    ASSERT_TRUE(prepararRaizFirebird(f.root, f.sistema));
    EXPECT_TRUE(QFileInfo::exists(f.root + "/marca")) << "a ready root is used as it is";
}

struct Planted {
    const char *what;
    std::function<void(Fixture &)> plant;
};

TEST(FirebirdRoot, APlantedFolderIsNotUsed) {
    const Planted cases[] = {
        {"a link to a ready root",
         [](Fixture &f) { ASSERT_EQ(QFile::link(f.planted, f.root), true); }},
        {"a ready root writable by others",
         [](Fixture &f) {
             ASSERT_TRUE(QDir().rename(f.planted, f.root));
             ::chmod(QFile::encodeName(f.root).constData(), 0777);
         }},
        {"a ready root writable by its group",
         [](Fixture &f) {
             ASSERT_TRUE(QDir().rename(f.planted, f.root));
             ::chmod(QFile::encodeName(f.root).constData(), 0770);
         }},
        {"a root whose plugins link elsewhere",
         [](Fixture &f) {
             ASSERT_TRUE(prepararRaizFirebird(f.root, f.sistema));
             QFile::remove(f.root + "/plugins");
             QFile::link(f.planted + "/plugins", f.root + "/plugins");
         }},
        {"a root with a changed firebird.conf",
         [](Fixture &f) {
             ASSERT_TRUE(prepararRaizFirebird(f.root, f.sistema));
             f.dir.write("run/qorb-firebird/firebird.conf", "ServerMode = Super\n");
         }},
        {"a file in its place", [](Fixture &f) { f.dir.write("run/qorb-firebird", "x"); }},
    };
    for (const Planted &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.plant(f);
        QString motivo;
        ASSERT_TRUE(prepararRaizFirebird(f.root, f.sistema, &motivo)) << motivo.toStdString();
        expectSafeRoot(f.root, f.sistema);
        // Nothing was removed through the link: the planted root is still whole where it was.
        if (QFileInfo::exists(f.planted))
            EXPECT_TRUE(QFileInfo::exists(f.planted + "/plugins/libEngine12.so"));
    }
}

TEST(FirebirdRoot, AFolderLinkedInsideAnUnsafeRootIsNotEmptied) {
    Fixture f;
    ASSERT_TRUE(QDir().rename(f.planted, f.root));
    ::chmod(QFile::encodeName(f.root).constData(), 0777);
    f.dir.write("guardado/dado", "keep");
    ASSERT_TRUE(QFile::link(f.dir.path() + "guardado", f.root + "/intl/pasta"));
    ASSERT_TRUE(prepararRaizFirebird(f.root, f.sistema));
    expectSafeRoot(f.root, f.sistema);
    EXPECT_EQ(f.dir.read("guardado/dado"), "keep");
}

TEST(FirebirdRoot, SomeoneElsesFolderOrParentIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    {
        Fixture f;
        ASSERT_TRUE(QDir().rename(f.planted, f.root));
        ASSERT_EQ(::chown(QFile::encodeName(f.root).constData(), 65534, 65534), 0);
        QString motivo;
        EXPECT_FALSE(prepararRaizFirebird(f.root, f.sistema, &motivo));
        EXPECT_TRUE(motivo.contains("outro usuário")) << motivo.toStdString();
        EXPECT_TRUE(QFileInfo::exists(f.root + "/plugins/libEngine12.so")) << "left alone";
    }
    {
        Fixture f;
        ASSERT_EQ(::chown(QFile::encodeName(f.parent).constData(), 65534, 65534), 0);
        EXPECT_FALSE(prepararRaizFirebird(f.root, f.sistema));
        EXPECT_FALSE(QFileInfo::exists(f.root));
    }
}

TEST(FirebirdRoot, AParentOthersMayWriteIsRefused) {
    Fixture f;
    ::chmod(QFile::encodeName(f.parent).constData(), 01777); // like /tmp
    QString motivo;
    EXPECT_FALSE(prepararRaizFirebird(f.root, f.sistema, &motivo));
    EXPECT_TRUE(motivo.contains(f.parent)) << motivo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(f.root));
}

TEST(FirebirdRoot, LivesInTheRuntimeFolderElseTheCache) {
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/1000");
        ScopedEnv cache("XDG_CACHE_HOME", "/home/u/.cache");
        EXPECT_EQ(locaisRaizFirebird(), QStringList({"/run/user/1000/qorb-firebird",
                                                     "/home/u/.cache/qorb-tcemt/firebird"}));
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "");
        ScopedEnv cache("XDG_CACHE_HOME", "");
        EXPECT_EQ(locaisRaizFirebird(),
                  QStringList({QDir::homePath() + "/.cache/qorb-tcemt/firebird"}));
    }
    for (const QString &r : locaisRaizFirebird())
        EXPECT_FALSE(r.startsWith(QDir::tempPath() + '/')) << r.toStdString();
}

TEST(FirebirdRoot, TheCacheParentIsMadePrivate) {
    TempDir dir;
    const QString sistema = fakeSystemRoot(dir, "sistema", "system");
    const QString root = dir.path() + "cache/qorb-tcemt/firebird";
    ASSERT_TRUE(prepararRaizFirebird(root, sistema));
    EXPECT_EQ(modeOf(dir.path() + "cache/qorb-tcemt") & 0777, 0700u);
    expectSafeRoot(root, sistema);
}

} // namespace
