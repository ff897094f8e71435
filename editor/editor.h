#pragma once
// sldraw, the graphic editor: one run from start-up to quitting.
#include <string_view>

#include "platform/pc.h"

namespace sldraw {

inline constexpr std::string_view usage_text = "usage: sldraw [OPTION...]\n";
inline constexpr std::string_view usage_details =
    "\nDraws the pictures of an adventure on an EGA or CGA screen (or with characters on a\n"
    "monochrome one) and saves them as picture file sets (.GR0 to .GR6). Commands are\n"
    "chosen by their letter on its screen. Shown in a window when there is a display,\n"
    "else in the terminal.\n";

// Returns the program's exit status.
int run_editor(platform::Pc& pc);

}  // namespace sldraw
