#pragma once
// The printed validation log: A4 portrait, 6.35 mm margins. Page header with the body's crest,
// the client's name, address and CNPJ, the title "ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS",
// "DATA/HORA DA GERAÇÃO:" of the current entry and "Página:"; the entries grouped by file
// ("Arquivo: "), row ("Registro:") and description ("Problema:" / "Solução:"); page footer
// with "Data:" and "Hora:" of the printing. The preview opens at 80 % zoom.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

class QPrinter;
class QWidget;

namespace qorb {

class RecordDataset;

struct CabecalhoLog {
    QString cliente;  // CADCLI.CLNT1
    QString endereco; // CADCLI.ENDERE
    QString cnpj;     // CADCLI.CGC
    QByteArray logo;  // LOGO.LOGO (any image format Qt reads), may be empty
};

// The header data from the database session (empty fields when it cannot be read).
CabecalhoLog lerCabecalhoLog();

// The body of the report as HTML: the entries of the log in the given order (dataset rows;
// empty = stored order), grouped.
QString htmlRelatorioLog(const RecordDataset &log, const std::vector<int> &ordem = {});

// Paints the report on the printer; returns the number of pages. impressao is the date and
// time of the footer.
int imprimirRelatorioLog(QPrinter *printer, const RecordDataset &log, const std::vector<int> &ordem,
                         const CabecalhoLog &cab,
                         const QDateTime &impressao = QDateTime::currentDateTime());

// A4 portrait with 6.35 mm margins.
void configurarImpressora(QPrinter &printer);

// The preview dialog (modal) of the report.
void visualizarRelatorioLog(QWidget *parent, const RecordDataset &log,
                            const std::vector<int> &ordem);

} // namespace qorb
