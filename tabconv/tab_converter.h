#pragma once
// The tab converter's one run: the dialogue, the conversion and its error screen.
#include <string_view>

#include "platform/pc.h"

namespace tabconv {

// The command line of sltabs, for --help and for a command line that is refused.
inline constexpr std::string_view usage_text = "usage: sltabs [OPTION...]\n";
inline constexpr std::string_view usage_details =
    "\nReplaces every tab of an adventure source file with blanks. It asks on its screen for\n"
    "the file's name and for the number of blanks a tab stands for.\n";

// Returns the program's exit status.
int run_tab_converter(platform::Pc& pc);

}  // namespace tabconv
