#include "platform/backends/terminal_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/screen/cp437.h"

namespace platform {
namespace {

constexpr char32_t upper_half_block = U'\u2580';
constexpr Rgb black{};

bool is_blank(std::uint8_t code) { return code == ' ' || code == 0 || code == 255; }

// The colours a character written in a graphic mode shows in.
Rgb text_colour(const Display& display, int colour) {
    const ModeInfo& mode = display.mode_info();
    const int value = mode.pixel_value(colour);
    if (mode.colouring == Colouring::two_colour) return value ? Rgb{0xFF, 0xFF, 0xFF} : black;
    return display.palette().rgb(value);
}

// The colour a region of the picture shows as, [x0, x1) x [y0, y1).
Rgb region_colour(const RgbImage& image, int x0, int x1, int y0, int y1) {
    // Few distinct colours in a region; a small list beats a map.
    std::array<std::pair<Rgb, int>, 16> counts{};
    int distinct = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb colour = image.at(x, y);
            if (colour == black) continue;
            int i = 0;
            while (i < distinct && !(counts[static_cast<std::size_t>(i)].first == colour)) ++i;
            if (i == distinct) {
                if (distinct == static_cast<int>(counts.size())) continue;
                counts[static_cast<std::size_t>(distinct++)] = {colour, 0};
            }
            ++counts[static_cast<std::size_t>(i)].second;
        }
    }
    if (distinct == 0) return black;
    return std::max_element(counts.begin(), counts.begin() + distinct,
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Level of the 256-colour cube nearest to an 8-bit intensity.
int cube_level(std::uint8_t intensity) {
    constexpr std::array<int, 6> levels{0, 95, 135, 175, 215, 255};
    int best = 0;
    for (int i = 1; i < 6; ++i) {
        if (std::abs(levels[static_cast<std::size_t>(i)] - intensity) <
            std::abs(levels[static_cast<std::size_t>(best)] - intensity))
            best = i;
    }
    return best;
}

}  // namespace

PictureArea picture_area(int columns, int rows) {
    PictureArea area;
    // A cell is about twice as high as wide, so 4:3 is 8 columns to every 3 rows.
    area.columns = std::max(screen_columns, std::min(columns, rows * 8 / 3));
    area.rows = std::max(screen_rows, std::min(rows, area.columns * 3 / 8));
    area.left = std::max(0, (columns - area.columns) / 2);
    area.top = std::max(0, (rows - area.rows) / 2);
    return area;
}

void compose_picture(const Display& display, const RgbImage& image, PictureArea area,
                     std::vector<TerminalCell>& cells) {
    cells.assign(static_cast<std::size_t>(area.columns) * static_cast<std::size_t>(area.rows), TerminalCell{});
    const int half_rows = area.rows * 2;
    auto x_of = [&](int column) { return column * image.width_px / area.columns; };
    auto y_of = [&](int half_row) { return half_row * image.height_px / half_rows; };
    for (int row = 0; row < area.rows; ++row) {
        for (int column = 0; column < area.columns; ++column) {
            const int x0 = x_of(column);
            const int x1 = std::max(x0 + 1, x_of(column + 1));
            TerminalCell& cell = cells[static_cast<std::size_t>(row * area.columns + column)];
            cell.glyph = upper_half_block;
            cell.ink = region_colour(image, x0, x1, y_of(2 * row), std::max(y_of(2 * row) + 1, y_of(2 * row + 1)));
            cell.paper =
                region_colour(image, x0, x1, y_of(2 * row + 1), std::max(y_of(2 * row + 1) + 1, y_of(2 * row + 2)));
            // One colour in both halves is a blank: texts copied from the terminal keep their spaces.
            if (cell.ink == cell.paper) cell.glyph = U' ';
        }
    }
    // Every cell a written character's pixels reach shows its paper alone: when the area is
    // larger than the text grid, the glyph's pixels scaled down would otherwise show as
    // scraps of half blocks between the words and lines.
    const TextScreen& text = display.text();
    auto for_each_written = [&](auto action) {
        for (int row = 1; row <= screen_rows; ++row)
            for (int column = 1; column <= screen_columns; ++column)
                if (const Cell& written = text.cell(row, column); !is_blank(written.code)) action(row, column, written);
    };
    auto first_cell = [](int text_position, int area_cells, int text_cells) {
        return (text_position - 1) * area_cells / text_cells;
    };
    auto past_last_cell = [](int text_position, int area_cells, int text_cells) {
        return (text_position * area_cells + text_cells - 1) / text_cells;
    };
    for_each_written([&](int row, int column, const Cell& written) {
        const Rgb paper = text_colour(display, written.background);
        for (int at_row = first_cell(row, area.rows, screen_rows);
             at_row < past_last_cell(row, area.rows, screen_rows); ++at_row) {
            for (int at_column = first_cell(column, area.columns, screen_columns);
                 at_column < past_last_cell(column, area.columns, screen_columns); ++at_column) {
                TerminalCell& cell = cells[static_cast<std::size_t>(at_row * area.columns + at_column)];
                cell = TerminalCell{U' ', paper, paper};
            }
        }
    });
    // Each text position lands on the cell at the top left of the part of the area it covers.
    for_each_written([&](int row, int column, const Cell& written) {
        TerminalCell& cell = cells[static_cast<std::size_t>(first_cell(row, area.rows, screen_rows) * area.columns +
                                                           first_cell(column, area.columns, screen_columns))];
        cell.glyph = cp437_glyph(written.code);
        cell.ink = text_colour(display, written.foreground % blink_offset);
        cell.paper = text_colour(display, written.background);
    });
}

std::string colour_escape(Rgb colour, bool foreground, bool true_colour) {
    std::string escape = foreground ? "\033[38;" : "\033[48;";
    if (true_colour) {
        escape += "2;" + std::to_string(colour.red) + ';' + std::to_string(colour.green) + ';' +
                  std::to_string(colour.blue) + 'm';
    } else {
        const int index = 16 + 36 * cube_level(colour.red) + 6 * cube_level(colour.green) + cube_level(colour.blue);
        escape += "5;" + std::to_string(index) + 'm';
    }
    return escape;
}

bool terminal_has_true_colour() {
    const char* colour_term = std::getenv("COLORTERM");
    if (colour_term == nullptr) return false;
    const std::string_view value = colour_term;
    return value == "truecolor" || value == "24bit";
}

}  // namespace platform
