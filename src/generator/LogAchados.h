#pragma once
// The findings log of a generation run (CdsLog): one row per finding, an error or a warning,
// with the rule it comes from; written to LOG_ERROS.XML in the program folder.

#include "RecordDataset.h"
#include "RegrasLog.h"

#include <QDateTime>
#include <QString>

namespace qorb {

// How a finding weighs: an error keeps its file from being written (unless the run is told to
// write files with errors); a warning is only reported.
enum class Severidade { Erro, Advertencia };

// The log's STATUS text of a severity: "ERRO", "ADVERTENCIA".
QString textoSeveridade(Severidade s);

class LogAchados {
public:
    // A run begins: no errors counted yet; the rows of an earlier run stay until iniciar().
    void reiniciar();
    // Deletes LOG_ERROS.XML, empties the log and saves it empty.
    void iniciar();
    // The program folder's LOG_ERROS.XML is left as it is: the log is kept in memory only.
    void preservarPasta(bool sim) { m_preservarPasta = sim; }
    bool iniciado() const { return m_iniciado; }

    // One finding. The texts quote database values: control characters are taken out so that
    // the log can always be saved.
    void registrar(Severidade severidade, const Regra &regra, const QString &tipoPasta,
                   const QString &arquivo, int registro, const QString &descricao,
                   const QString &resolver, const QDateTime &quando);

    // Writes LOG_ERROS.XML.
    void salvar() const;
    // The same after a failure, when the log was begun: the findings gathered before it are
    // what the user needs; a failure to save them gives way to the failure that ended the run.
    void salvarAposFalha() const;

    const RecordDataset &dados() const { return m_dados; }
    int erros() const { return m_erros; } // errors of the whole run (ErrosGeral)
    int tamanho() const { return m_dados.rowCount(); }

private:
    RecordDataset m_dados;
    bool m_preservarPasta = false;
    int m_erros = 0;
    bool m_iniciado = false;
};

} // namespace qorb
