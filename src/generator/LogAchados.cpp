/*
 * Collects a run's findings in a RecordDataset with the in-memory fields and writes them through
 * salvarLogErros unless the folder is to be preserved. iniciar gives the dataset the fields whose
 * column indices 0 to 8 registrar writes to.
 */
#include "LogAchados.h"

#include "GuardaTexto.h"
#include "LogErros.h"
#include "Paths.h"

namespace qorb {

QString textoSeveridade(Severidade s) {
    return s == Severidade::Advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
}

void LogAchados::reiniciar() {
    m_erros = 0;
    m_iniciado = false;
}

void LogAchados::iniciar() {
    m_iniciado = true;
    if (!m_preservarPasta)
        apagarLogErros();
    m_dados = RecordDataset();
    m_dados.setFields(camposLogEmMemoria());
    // Saves the emptied log with its fields, then clears it and turns change logging on, so rows
    // added from here on are tracked as changes.
    salvar();
    m_dados.clear();
    m_dados.setLogChanges(true);
}

void LogAchados::registrar(Severidade severidade, const Regra &regra, const QString &tipoPasta,
                           const QString &arquivo, int registro, const QString &descricao,
                           const QString &resolver, const QDateTime &quando) {
    // Only errors count toward erros(); warnings are logged alone.
    if (severidade == Severidade::Erro)
        ++m_erros;
    const int r = m_dados.appendRow();
    m_dados.setValue(r, 0, textoSeveridade(severidade));
    m_dados.setValue(r, 1, tipoPasta);
    m_dados.setValue(r, 2, arquivo);
    m_dados.setInt(r, 3, registro);
    m_dados.setValue(r, 4, semControlesXml(descricao));
    m_dados.setValue(r, 5, semControlesXml(resolver));
    m_dados.setDate(r, 6, quando.date());
    m_dados.setTime(r, 7, quando.time());
    // Column 8 (REGRA) exists only in the in-memory field list, so the rule code is written only
    // when the dataset has it.
    if (m_dados.fieldCount() > 8)
        m_dados.setValue(r, 8, regra.codigo());
}

void LogAchados::salvar() const {
    if (m_preservarPasta)
        return;
    salvarLogErros(m_dados, ProgramFolder() + kLogErros);
}

void LogAchados::salvarAposFalha() const {
    if (!m_iniciado)
        return;
    try {
        salvar();
    } catch (const std::exception &) {
        // The failure that ended the run is the one to show.
    }
}

} // namespace qorb
