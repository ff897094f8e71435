#pragma once
// Encoded text of the compiled game file set: every character's code lowered by the
// encoding offset; the player adds it back.
#include <string>
#include <string_view>

#include "game_files/layout.h"

namespace sloom {

using game_files::encoding_offset;

// True when `text` holds a character whose encoded form is LF, CR or Ctrl-Z (codes 11,
// 14 and 27): a name holding one would break its line of the header file, a text file.
bool breaks_a_header_line(std::string_view text);

// Throws platform::RunTimeError 5 (illegal function call) for a character whose code is
// below the offset.
std::string encode(std::string_view text);
// The same, appended to `encoded` (which is left as it was when the text has no encoded form).
void encode_onto(std::string& encoded, std::string_view text);

}  // namespace sloom
