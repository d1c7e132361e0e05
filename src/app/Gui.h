#pragma once
// The program started without a command. The windows plug in here.

namespace qorb {

// For now: prints the usage and returns 0.
int runGui(int argc, char **argv);

} // namespace qorb
