#pragma once
// Text on the editor's screen. Every prompt, label and message is a placed text, defined
// once next to the code that shows it (Console::print_at).
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/screen/placed_text.h"

namespace sldraw {

using platform::PlacedText;

// The label of the current character, in the status row and the legend of character mode.
inline constexpr std::string_view current_character_label = "CURRENT CHARACTER: ";

// `count` blanks from `column` on `row`.
void blank(platform::Console& console, int row, int column, int count);

// Each byte of `codes` shown as the character with that code, from `column` on `row`.
void show_codes(platform::Console& console, int row, int column, std::string_view codes);

// The character with code `code` shown `count` times from `column` on `row`.
void show_repeated(platform::Console& console, int row, int column, std::uint8_t code, int count);
inline void show_character(platform::Console& console, int row, int column, std::uint8_t code) {
    show_repeated(console, row, column, code, 1);
}

// The code of the character shown at `row`, `column`.
std::uint8_t character_at(const platform::Console& console, int row, int column);

}  // namespace sldraw
