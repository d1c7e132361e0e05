// qorb-tcemt: the window without arguments, a command (qorb-tcemt ver ...) with them;
// "qorb-tcemt --abrir NOME" opens the window with the named window on top.
#include "Cli.h"
#include "Gui.h"

#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (argc < 2)
        return qorb::runGui(argc, argv);
    if (std::strcmp(argv[1], "--abrir") == 0) {
        if (argc != 3) {
            std::fputs("Uso: qorb-tcemt --abrir NOME (o texto do menu ou o nome da janela)\n",
                       stderr);
            return 64;
        }
        const QString nome = QString::fromLocal8Bit(argv[2]);
        int argcGui = 1;
        return qorb::runGui(argcGui, argv, nome);
    }
    return qorb::runCli(argc, argv);
}
