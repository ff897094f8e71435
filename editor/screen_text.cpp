/*
 * The screen-text helpers build on one another: blank repeats a space, show_repeated makes a
 * string of `count` copies of the code, and show_codes moves the cursor there and prints the
 * glyphs.
 */
#include "editor/screen_text.h"

#include <string>

namespace sldraw {

void blank(platform::Console& console, int row, int column, int count) {
    show_repeated(console, row, column, ' ', count);
}

void show_codes(platform::Console& console, int row, int column, std::string_view codes) {
    console.locate(row, column);
    console.print_glyphs(codes);
}

void show_repeated(platform::Console& console, int row, int column, std::uint8_t code, int count) {
    show_codes(console, row, column, std::string(static_cast<std::size_t>(count), static_cast<char>(code)));
}

// Reads back from the console's screen cells, not from the video memory.
std::uint8_t character_at(const platform::Console& console, int row, int column) {
    return console.screen().cell(row, column).code;
}

}  // namespace sldraw
