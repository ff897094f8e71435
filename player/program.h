#pragma once
// slplay as a whole: its command line, the play from its beginning to its end, and the one
// place where the ways out of a play end up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace slplay {

inline constexpr std::string_view check_option = "--check";
inline constexpr std::string_view transcript_option = "--transcript=";

inline constexpr std::string_view usage_text =
    "usage: slplay [--transcript=FILE] [OPTION...] NAME\n"
    "       slplay --check [OPTION...] NAME\n";
inline constexpr std::string_view usage_details =
    "\nPlays the compiled game file set NAME.SL1-NAME.SL6 (NAME may give a drive, \"B:CAVE\";\n"
    "an extension .SL1-.SL6 is left out).\n"
    "\nplayer options:\n"
    "  --transcript=FILE      write every line the play prints and every command typed\n"
    "                         to FILE, as UTF-8 text\n"
    "  --check                list every problem of the game without playing it, and end:\n"
    "                         exit status 0 none, 1 problems, 2 the game cannot be read\n"
    "  Exit status of a play: 0 after END or QUIT, 2 a problem of the game's files (told\n"
    "  on standard error), 3 a key script used up.\n";

// The program with the arguments the launcher left.
int run_player(platform::Pc& pc, const std::vector<std::string>& arguments);

}  // namespace slplay
