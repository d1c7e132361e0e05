// qorb-tcemt: the window without arguments, a command (qorb-tcemt ver ...) with them.
#include "Cli.h"
#include "Gui.h"

int main(int argc, char **argv) {
    if (argc < 2)
        return qorb::runGui(argc, argv);
    return qorb::runCli(argc, argv);
}
