#include "Gui.h"

#include "Cli.h"

#include <QTextStream>

#include <cstdio>

namespace qorb {

int runGui(int, char **) {
    QTextStream out(stdout);
    out << cliUsage();
    return kExitOk;
}

} // namespace qorb
