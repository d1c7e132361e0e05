#include "LogErros.h"

#include "Datapacket.h"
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

std::vector<FieldDef> camposLogEmMemoria() {
    std::vector<FieldDef> campos = camposLogErros();
    campos.push_back({kCampoRegra, FieldKind::FixedChar, 50});
    return campos;
}

void salvarLogErros(const RecordDataset &log, const QString &caminho) {
    const std::vector<FieldDef> corte = camposLogErros();
    const int n = int(corte.size());
    // The file's fields first, as the run's log has them (its own come after): written
    // without the others, as they are, with no copy.
    bool corteNaFrente = log.fieldCount() >= n;
    for (int f = 0; corteNaFrente && f < n; ++f) {
        const FieldDef &campo = log.field(f);
        const FieldDef &esperado = corte[std::size_t(f)];
        corteNaFrente = campo.name == esperado.name && campo.kind == esperado.kind &&
                        campo.width == esperado.width;
    }
    if (corteNaFrente) {
        saveDatapacket(log, caminho, n);
        return;
    }
    // The log only gains rows: each is unchanged or inserted, in the order it was logged, which
    // a copy made row by row in the same way reproduces.
    RecordDataset copia;
    copia.setFields(corte);
    std::vector<int> origem;
    for (const FieldDef &c : corte)
        origem.push_back(log.fieldIndexOrThrow(c.name));
    for (int r = 0; r < log.rowCount(); ++r) {
        copia.setLogChanges(log.rowState(r) == RowState::Inserted);
        const int novo = copia.appendRow();
        for (int f = 0; f < n; ++f)
            if (!log.isNull(r, origem[std::size_t(f)]))
                copia.setValue(novo, f, log.value(r, origem[std::size_t(f)]));
    }
    saveDatapacket(copia, caminho);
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
