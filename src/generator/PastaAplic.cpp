/*
 * Finds the court program's table folder for a year. The year must be exactly four digits;
 * LOCAL_APLIC is then read from the first row of PARAM_TCEMT.XML in the program folder, and "XML
 * TCE", then "XML_TCE", below it are searched without regard to case for a folder named by the
 * year. Every failing step shows the same warning through aviso and returns an empty string.
 */
#include "PastaAplic.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qorb {
namespace {

// Returns the empty string so each failing step can warn and return in one statement.
QString aviso() {
    ShowMessageEspecial(QStringLiteral("Local de Instalação do Aplic Inválido!!!\nEntre em "
                                       "Configurações > Gerais e informe!!!"),
                        MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
    return QString();
}

} // namespace

QString VerSeTemProgAplic(const QString &ano) {
    // The year names a folder: anything but four digits could lead elsewhere.
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    if (!quatroDigitos.match(ano.trimmed()).hasMatch())
        return aviso();
    const QString param = findInFolderNoCase(ProgramFolder(), kParamTcemt);
    if (!QFileInfo::exists(param))
        return aviso();
    QString local;
    try {
        RecordDataset ds;
        // A file that fails to load, has no rows or lacks LOCAL_APLIC ends in the warning.
        loadDatapacket(ds, param);
        if (ds.rowCount() > 0 && ds.fieldIndex(u"LOCAL_APLIC") >= 0)
            local = ds.value(0, u"LOCAL_APLIC");
    } catch (const std::exception &) {
        return aviso();
    }
    if (local.trimmed().isEmpty())
        return aviso();
    // Backslashes become slashes before resolving, so a Windows path stored in the file still
    // resolves; withSlash adds the final "/".
    local = withSlash(resolverCaminho(QString(local).replace('\\', '/')));
    // The first of the two folder names that holds the year's folder wins.
    for (const QString &sub : {QStringLiteral("XML TCE"), QStringLiteral("XML_TCE")}) {
        const QString xml = findInFolderNoCase(local, sub);
        const QString year = findInFolderNoCase(xml, ano.trimmed());
        if (QFileInfo(year).isDir())
            return withSlash(year);
    }
    return aviso();
}

QString VerSeTemProgAplic() {
    return VerSeTemProgAplic(DM().exercicio());
}

} // namespace qorb
