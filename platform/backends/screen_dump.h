#pragma once
// What a headless run leaves behind: the final screen as text, and as JSON with colours.
#include <string>

#include "platform/console.h"

namespace platform {

// 25 lines of 80 UTF-8 characters (code page 437 glyphs, code 0 as a blank), each
// ended by a line feed.
std::string screen_text(const TextScreen& screen);

// Every cell's code and colours ("rows": 25 arrays of 80 [code, foreground, background]),
// the cursor, the beep count and the way the program ended.
std::string state_json(const Console& console, int exit_status, const std::string& exit_reason);

}  // namespace platform
