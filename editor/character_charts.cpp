// The character charts: every displayable code with its character on two full-screen
// pages, the second with a guide to the frame characters; the picture comes back after.
#include <array>
#include <string>
#include <string_view>

#include "editor/answer_key.h"
#include "editor/screen_text.h"
#include "editor/tools.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {

constexpr PlacedText working_notice{19, 40, "WORKING..."};
constexpr PlacedText letter_chart_title{1, 26, "ASCII CHARACTER LETTER CODES"};
constexpr PlacedText graphics_chart_title{1, 26, "ASCII CHARACTER GRAPHICS CODES"};
constexpr PlacedText next_chart_prompt{20, 27, "Press ENTER for next chart."};
constexpr PlacedText continue_prompt{22, 29, "Press ENTER to continue."};

// The part of the screen the charts cover and give back: the frame of character mode,
// the drawing area inside it and the column to its left.
constexpr int first_saved_row = 1;
constexpr int last_saved_row = 13;
constexpr int first_saved_column = 40;
constexpr int last_saved_column = 80;

constexpr int entries_per_line = 10;
constexpr int code_width = 3;
constexpr std::string_view after_code = " ";
constexpr std::string_view after_character = "   ";
constexpr int first_letter_code = 32;
constexpr int last_letter_code = 175;
constexpr int first_graphics_code = 176;
constexpr int last_graphics_code = 254;

// One piece of a guide line: text from a column.
struct Piece {
    int column;
    std::string_view text;
};
struct GuideLine {
    int length;
    std::array<Piece, 14> pieces;  // unused pieces are empty
};

// The line-drawing guide: a small grid of the double-line and of the single-line frame
// characters, each character next to its code.
constexpr std::array<GuideLine, 7> guide{{
    {46, {{{12, "203"}, {39, "194"}}}},
    {45, {{{1, "\xC9\xCD\xCB\xCD\xBB"}, {7, "201"}, {10, "\xC9"}, {13, "\xCB"}, {16, "\xBB"}, {17, "187"},
           {27, "\xDA\xC4\xC2\xC4\xBF"}, {33, "218"}, {36, "\xDA"}, {39, "\xC2"}, {42, "\xBF"}, {43, "191"}}}},
    {45, {{{1, "\xBA"}, {3, "\xBA"}, {5, "\xBA"}, {7, "186"}, {11, "\xBA"}, {14, "\xCD"}, {17, "205"},
           {27, "\xB3"}, {29, "\xB3"}, {31, "\xB3"}, {33, "179"}, {37, "\xB3"}, {41, "\xC4"}, {43, "196"}}}},
    {45, {{{1, "\xCC\xCD\xCE\xCD\xB9"}, {7, "204"}, {10, "\xCC"}, {16, "\xB9"}, {17, "185"},
           {27, "\xC3\xC4\xC5\xC4\xB4"}, {33, "195"}, {36, "\xC3"}, {42, "\xB4"}, {43, "180"}}}},
    {45, {{{1, "\xBA"}, {3, "\xBA"}, {5, "\xBA"}, {7, "206"}, {12, "\xCE"}, {27, "\xB3"}, {29, "\xB3"},
           {31, "\xB3"}, {33, "197"}, {38, "\xC5"}}}},
    {45, {{{1, "\xC8\xCD\xCA\xCD\xBC"}, {7, "200"}, {10, "\xC8"}, {13, "\xCA"}, {16, "\xBC"}, {17, "188"},
           {27, "\xC0\xC4\xC1\xC4\xD9"}, {33, "192"}, {36, "\xC0"}, {39, "\xC1"}, {42, "\xD9"}, {43, "217"}}}},
    {45, {{{12, "202"}, {38, "193"}}}},
}};
std::string guide_text(const GuideLine& line) {
    std::string text(static_cast<std::size_t>(line.length), ' ');
    auto put = [&](const Piece& piece) {
        if (!piece.text.empty()) text.replace(static_cast<std::size_t>(piece.column - 1), piece.text.size(), piece.text);
    };
    for (const Piece& piece : line.pieces) put(piece);
    return text;
}

void show_title(platform::Console& console, const PlacedText& title) {
    console.clear();
    console.print_at(title);
    console.print_line();
    console.print_line();
}

// One entry per code, ten to a line: the code in three columns, a blank, the character,
// three blanks.
void show_chart(platform::Console& console, int first_code, int last_code) {
    int entries = 0;
    for (int code = first_code; code <= last_code; ++code) {
        console.print(platform::right_aligned(code, code_width) + std::string(after_code) +
                      std::string(1, static_cast<char>(code)) + std::string(after_character));
        if (++entries % entries_per_line == 0) console.print_line();
    }
}

}  // namespace

void character_charts(EditorState& state) {
    StepScope step(state, Step::character_charts);
    auto& console = state.pc.console;
    console.print_at(working_notice);
    std::array<std::string, last_saved_row - first_saved_row + 1> saved;
    for (int row = first_saved_row; row <= last_saved_row; ++row) {
        std::string& text = saved[static_cast<std::size_t>(row - first_saved_row)];
        for (int column = first_saved_column; column <= last_saved_column; ++column)
            text += static_cast<char>(character_at(console, row, column));
    }

    show_title(console, letter_chart_title);
    show_chart(console, first_letter_code, last_letter_code);
    console.print_at(next_chart_prompt);
    answer_key(console);

    show_title(console, graphics_chart_title);
    show_chart(console, first_graphics_code, last_graphics_code);
    console.print_line();
    console.print_line();
    for (const GuideLine& line : guide) console.print_line(guide_text(line));
    console.print_at(continue_prompt);
    answer_key(console);

    console.clear();
    for (int row = first_saved_row; row <= last_saved_row; ++row)
        show_codes(console, row, first_saved_column, saved[static_cast<std::size_t>(row - first_saved_row)]);
}

}  // namespace sldraw
