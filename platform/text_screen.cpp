#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

TextScreen::TextScreen() { clear(); }

Cell TextScreen::blank() const {
    return Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

void TextScreen::clear() {
    for (auto& row : cells_) row.fill(blank());
    row_ = 1;
    column_ = 1;
    ++generation_;
}

void TextScreen::set_colours(int foreground, int background) {
    foreground_ = std::clamp(foreground, 0, 31);
    background_ = std::clamp(background, 0, 7);
}

void TextScreen::locate(int row, int column) {
    row_ = std::clamp(row, 1, screen_rows);
    column_ = std::clamp(column, 1, screen_columns);
    ++generation_;
}

void TextScreen::print(std::string_view text) {
    for (char c : text) {
        if (c == '\r')
            line_end();
        else
            put(static_cast<std::uint8_t>(c));
    }
}

// The cursor may stand one past column 80 after the last cell of a row was written: the
// wrap happens only when another character follows, so that a full bottom row of a frame
// does not scroll the screen.
void TextScreen::put(std::uint8_t code) {
    if (column_ > screen_columns) line_end();
    cells_[row_ - 1][column_ - 1] = Cell{code, static_cast<std::uint8_t>(foreground_),
                                         static_cast<std::uint8_t>(background_)};
    ++column_;
    ++generation_;
}

void TextScreen::line_end() {
    column_ = 1;
    if (row_ >= scrolling_rows)
        scroll_up();
    else
        ++row_;
    ++generation_;
}

void TextScreen::scroll_up() {
    std::move(cells_.begin() + 1, cells_.begin() + scrolling_rows, cells_.begin());
    cells_[scrolling_rows - 1].fill(blank());
    row_ = scrolling_rows;
}

void TextScreen::move_to_column(int column) {
    column = std::clamp(column, 1, screen_columns);
    if (column_ > column) line_end();
    while (column_ < column) put(' ');
}

const Cell& TextScreen::cell(int row, int column) const {
    return cells_[std::clamp(row, 1, screen_rows) - 1][std::clamp(column, 1, screen_columns) - 1];
}

}  // namespace platform
