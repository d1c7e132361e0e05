#pragma once
// "qorb-tcemt relatorio NOME [--entidade N] [--data DD/MM/AAAA] [--parametro CHAVE=VALOR ...]
//  --pdf ARQUIVO": writes a registered report (RelatoriosCli.h) to PDF without a window;
// "qorb-tcemt relatorio --lista" prints the names of the reports it knows.

#include <QString>
#include <QStringList>

class QTextStream;

namespace qorb {

// Exit codes of the command.
enum SaidaRelatorio {
    kRelatorioOk = 0,
    kRelatorioEntrada = 2, // unknown report, missing or unreadable input
    kRelatorioFalha = 4,   // the database or the PDF failed
    kRelatorioUso = 64,    // bad options
};

// arguments: what follows "relatorio". Painting needs a QGuiApplication (runCli makes one).
int runRelatorio(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The usage text of the command.
QString usoRelatorio();

} // namespace qorb
