#include "LogErros.h"

#include "Paths.h"

#include <QFile>

namespace qorb {

std::vector<FieldDef> camposLogErros() {
    return {
        {QStringLiteral("STATUS"), FieldKind::FixedChar, 11},
        {QStringLiteral("TIPOARQUIVO"), FieldKind::FixedChar, 50},
        {QStringLiteral("ARQUIVO"), FieldKind::FixedChar, 50},
        {QStringLiteral("REGISTRO"), FieldKind::Integer, 0},
        {QStringLiteral("DESCRICAO"), FieldKind::FixedChar, 5000},
        {QStringLiteral("RESOLVER"), FieldKind::FixedChar, 5000},
        {QStringLiteral("DATA"), FieldKind::Date, 0},
        {QStringLiteral("HORA"), FieldKind::Time, 0},
    };
}

QString caminhoLogErros() {
    return findInFolderNoCase(ProgramFolder(), kLogErros);
}

void apagarLogErros() {
    const QString p = caminhoLogErros();
    if (QFile::exists(p))
        QFile::remove(p);
}

QString textoContadorErros(int erros) {
    return QString::number(erros) + (erros == 1 ? QStringLiteral(" Erro Encontrado.")
                                                : QStringLiteral(" Erros Encontrados."));
}

} // namespace qorb
