#pragma once
// The program as a whole: start-up, the way from screen to screen, starting over, and
// the boundaries where abandoned compilations and run-time errors end up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace sloom {

// The command line of sloom, for --help and for a command line that is refused.
inline constexpr std::string_view usage_text =
    "usage: sloom [OPTION...] [SOURCE]\n"
    "       sloom --batch --to=LETTER [--display] [--quiet] [--werror] [OPTION...] SOURCE\n";
inline constexpr std::string_view usage_details =
    "\nCompiles an adventure source file (\".ADV\" added unless given) into its compiled game\n"
    "file set. Without --batch it asks on its screens for what it needs.\n"
    "\nbatch builds:\n"
    "  --batch                compile without the dialog and without waiting for keys\n"
    "  --to=LETTER            the drive (A-F) that receives the compiled game file set\n"
    "  --display              copy each source line to standard output as it is read\n"
    "  --quiet                leave out the totals\n"
    "  --werror               a build with warnings fails (exit status 1)\n"
    "  Errors and warnings go to standard error as FILE:LINE: error: TEXT and\n"
    "  FILE:LINE: warning: TEXT. Exit status: 0 finished, 1 an error in the source,\n"
    "  2 a failure of the machine (a missing file, a full disk) or of the command line.\n";

// The whole program with the arguments the launcher left: a batch build when they hold
// "--batch", else the interactive program with the arguments as the source name.
int run_program(platform::Pc& pc, const std::vector<std::string>& arguments);

// The interactive program, started over as often as the user asks; returns the exit status.
int run_interactive(platform::Pc& pc, const std::string& command_line_name);

}  // namespace sloom
