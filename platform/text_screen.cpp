#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

TextScreen::TextScreen() { clear(); }

Cell TextScreen::blank() const {
    return Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

int TextScreen::stored_row(int row) const {
    if (row > scrolling_rows) return row - 1;
    const int stored = top_ + row - 1;
    return stored < scrolling_rows ? stored : stored - scrolling_rows;
}

const TextScreen::Row& TextScreen::blank_row() {
    if (blank_row_.front() != blank()) blank_row_.fill(blank());
    return blank_row_;
}

void TextScreen::clear() {
    rows_.fill(blank_row());
    top_ = 0;
    row_ = 1;
    column_ = 1;
    ++generation_;
    ++clears_;
}

void TextScreen::set_colours(int foreground, int background) {
    foreground_ = std::clamp(foreground, 0, 31);
    background_ = std::clamp(background, 0, 7);
}

void TextScreen::print(std::string_view text) {
    const Cell ink = blank();
    while (!text.empty()) {
        if (text.front() == '\r') {
            line_end();
            text.remove_prefix(1);
            continue;
        }
        if (column_ > screen_columns) line_end();
        // The characters up to a CR or the end of the row in one piece.
        std::size_t count = std::min(static_cast<std::size_t>(screen_columns - column_ + 1), text.size());
        Cell* const cells = row_at(row_).data() + (column_ - 1);
        for (std::size_t i = 0; i < count; ++i) {
            if (text[i] == '\r') {
                count = i;
                break;
            }
            cells[i] = Cell{static_cast<std::uint8_t>(text[i]), ink.foreground, ink.background};
        }
        column_ += static_cast<int>(count);
        generation_ += count;
        ++row_changes_[static_cast<std::size_t>(row_ - 1)];
        text.remove_prefix(count);
    }
}

// The cursor may stand one past column 80 after the last cell of a row was written: the
// wrap happens only when another character follows, so that a full bottom row of a frame
// does not scroll the screen.
void TextScreen::put(std::uint8_t code) {
    if (column_ > screen_columns) line_end();
    row_at(row_)[column_ - 1] = Cell{code, static_cast<std::uint8_t>(foreground_),
                                     static_cast<std::uint8_t>(background_)};
    ++column_;
    ++generation_;
    ++row_changes_[static_cast<std::size_t>(row_ - 1)];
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
    top_ = (top_ + 1) % scrolling_rows;
    ++scrolls_;
    row_at(scrolling_rows) = blank_row();
    row_ = scrolling_rows;
}

void TextScreen::move_to_column(int column) {
    column = std::clamp(column, 1, screen_columns);
    if (column_ > column) line_end();
    while (column_ < column) put(' ');
}

const Cell& TextScreen::cell(int row, int column) const {
    return row_at(std::clamp(row, 1, screen_rows))[std::clamp(column, 1, screen_columns) - 1];
}

}  // namespace platform
