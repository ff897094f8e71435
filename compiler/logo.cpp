#include "compiler/logo.h"

#include <string_view>
#include <vector>

namespace sloom {

namespace {

// The letters, drawn with stand-ins that are easy to read here: '#' is the lower half
// block, '|' the left half block; '_' and '\' stand for themselves.
using Glyph = std::array<std::string_view, logo_rows>;

constexpr Glyph outline_s{" #####", "|     ", " #### ", "     |", "##### ", "\\____\\"};
constexpr Glyph outline_t{"######", "  |   ", "  |   ", "  |   ", "  |   ", "  \\_  "};
constexpr Glyph outline_o{" #### ", "|    |", "|    |", "|    |", " #### ", " \\___\\"};
constexpr Glyph outline_r{"##### ", "|    |", "|#### ", "|  |  ", "|   | ", "\\_  \\_"};
constexpr Glyph outline_y{"#    #", "|    |", " |##| ", "  |   ", "  |   ", "  \\_  "};
constexpr Glyph outline_l{"#     ", "|     ", "|     ", "|     ", "|#####", "\\_____"};
constexpr Glyph outline_m{"#     #", "||   ||", "| | | |", "|  |  |", "|     |", "\\_   \\_"};

// The filled letters of the second rendering: 'X' marks a shaded cell.
using Solid = std::array<std::string_view, logo_rows - 1>;

constexpr Solid solid_s{" XXXXX", "XX    ", " XXXX ", "    XX", "XXXXX "};
constexpr Solid solid_t{"XXXXXX", "  XX  ", "  XX  ", "  XX  ", "  XX  "};
constexpr Solid solid_o{" XXXX ", "XX  XX", "XX  XX", "XX  XX", " XXXX "};
constexpr Solid solid_r{"XXXXX ", "XX  XX", "XXXXX ", "XX XX ", "XX  XX"};
constexpr Solid solid_y{"XX  XX", "XX  XX", " XXXX ", "  XX  ", "  XX  "};
constexpr Solid solid_l{"XX    ", "XX    ", "XX    ", "XX    ", "XXXXXX"};
constexpr Solid solid_m{"XX   XX", "XXX XXX", "XX X XX", "XX   XX", "XX   XX"};

constexpr std::string_view letter_gap = " ";
constexpr std::string_view left_margin = "  ";
constexpr std::string_view trade_mark = " TM";

constexpr char lower_half_block = static_cast<char>(220);
constexpr char left_half_block = static_cast<char>(221);
constexpr char dark_shade = static_cast<char>(178);
constexpr char medium_shade = static_cast<char>(177);
constexpr char light_shade = static_cast<char>(176);
// Indexed by the row of the filled letters, 0 to 4, so the shading runs dark, medium, light,
// medium, dark from top to bottom.
constexpr std::array<char, logo_rows - 1> row_shades{dark_shade, medium_shade, light_shade, medium_shade, dark_shade};

// One row of the name: the letters side by side, a margin before them, blanks after
// them up to the logo's width.
template <class Letters>
std::string name_row(const Letters& letters, std::size_t row) {
    std::string text(left_margin);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) text += letter_gap;
        // row must be below the letter's own row count: six for the outlines, five for the filled
        // letters.
        text += (*letters[i])[row];
    }
    // Margin 2, nine letters of 6 columns (m has 7) making 55, and 8 gaps come to 65, so two
    // blanks are added to reach 67; a longer row would be cut.
    text.resize(logo_width, ' ');
    return text;
}

std::array<std::string, logo_rows> make_rendering_one() {
    const std::vector<const Glyph*> name{&outline_s, &outline_t, &outline_o, &outline_r, &outline_y,
                                         &outline_l, &outline_o, &outline_o, &outline_m};
    std::array<std::string, logo_rows> rows;
    for (std::size_t row = 0; row < logo_rows; ++row) {
        rows[row] = name_row(name, row);
        for (char& c : rows[row]) {
            if (c == '#') c = lower_half_block;
            if (c == '|') c = left_half_block;
        }
    }
    // Added after padding, so the last row is 70 characters long.
    rows.back() += trade_mark;
    return rows;
}

std::array<std::string, logo_rows> make_rendering_two() {
    const std::vector<const Solid*> name{&solid_s, &solid_t, &solid_o, &solid_r, &solid_y,
                                         &solid_l, &solid_o, &solid_o, &solid_m};
    std::array<std::string, logo_rows> rows;
    // A full-width blank row, so that drawing this rendering over the first clears that one's top
    // row.
    rows[0] = std::string(logo_width, ' ');
    for (std::size_t row = 0; row + 1 < logo_rows; ++row) {
        rows[row + 1] = name_row(name, row);
        for (char& c : rows[row + 1]) {
            if (c == 'X') c = row_shades[row];
        }
    }
    rows.back() += trade_mark;
    return rows;
}

}  // namespace

const std::array<std::string, logo_rows>& logo_rendering_one() {
    // Built on the first call and kept from then on, so later calls return the same rows.
    static const std::array<std::string, logo_rows> rows = make_rendering_one();
    return rows;
}

const std::array<std::string, logo_rows>& logo_rendering_two() {
    static const std::array<std::string, logo_rows> rows = make_rendering_two();
    return rows;
}

}  // namespace sloom
