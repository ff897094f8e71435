#include "platform/screen/text_screen.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/byte_scan.h"

namespace platform {

namespace {
// Cells written as whole four-byte words where the layout allows (the code in the low
// byte), so that the compiler fills many cells at a time: a shown line passes here.
constexpr bool cells_are_words = sizeof(Cell) == 4 && offsetof(Cell, code) == 0 && offsetof(Cell, foreground) == 1 &&
                                 offsetof(Cell, background) == 2 && std::endian::native == std::endian::little;

// The cell for `code` in the colours of `ink`, written at `cell`.
void write_cell(Cell* cell, unsigned char code, Cell ink) {
    if constexpr (cells_are_words) {
        const std::uint32_t word = code | static_cast<std::uint32_t>(ink.foreground) << 8 |
                                   static_cast<std::uint32_t>(ink.background) << 16;
        std::memcpy(reinterpret_cast<unsigned char*>(cell), &word, sizeof word);
    } else {
        *cell = Cell{code, ink.foreground, ink.background};
    }
}

void write_cells(Cell* cells, std::string_view codes, Cell ink) {
    for (std::size_t i = 0; i < codes.size(); ++i) write_cell(cells + i, static_cast<unsigned char>(codes[i]), ink);
}

// Blanks in the colours of `ink`. A loop the compiler widens: a copy of a ready row
// became a string instruction that cost more than the row, on every scroll.
void fill_row(std::span<Cell, screen_columns> row, Cell ink) {
    for (Cell& cell : row) write_cell(&cell, ' ', ink);
}
}  // namespace

TextScreen::TextScreen() { clear(); }

Cell TextScreen::blank() const {
    return Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
}

int TextScreen::stored_row(int row) const {
    if (row > scrolling_rows) return row - 1;
    const int stored = top_ + row - 1;
    return stored < scrolling_rows ? stored : stored - scrolling_rows;
}

void TextScreen::clear() {
    for (Row& row : rows_) fill_row(row, blank());
    top_ = 0;
    row_ = window_first_;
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
        count = static_cast<std::size_t>(find_any_of<'\r'>(text.data(), text.data() + count) - text.data());
        write_cells(row_at(row_).data() + (column_ - 1), text.substr(0, count), ink);
        column_ += static_cast<int>(count);
        generation_ += count;
        ++row_changes_[static_cast<std::size_t>(row_ - 1)];
        text.remove_prefix(count);
    }
}

void TextScreen::print_glyphs(std::string_view codes) {
    for (const char c : codes) put(static_cast<std::uint8_t>(c));
}

// The cursor may stand one past column 80 after the last cell of a row was written: the
// wrap happens only when another character follows, so that a full bottom row of a frame
// does not scroll the screen.
void TextScreen::put(std::uint8_t code) {
    if (column_ > screen_columns) line_end();
    write_cell(&row_at(row_)[column_ - 1], code, blank());
    ++column_;
    ++generation_;
    ++row_changes_[static_cast<std::size_t>(row_ - 1)];
}

void TextScreen::line_end() {
    column_ = 1;
    if (row_ >= window_last_)
        scroll_up();
    else
        ++row_;
    ++generation_;
}

void TextScreen::set_window(int first_row, int last_row) {
    window_first_ = std::clamp(first_row, 1, screen_rows);
    window_last_ = std::clamp(last_row, window_first_, screen_rows);
    row_ = window_first_;
    column_ = 1;
    ++generation_;
}

void TextScreen::scroll_window_up() {
    for (int row = window_first_; row < window_last_; ++row) {
        row_at(row) = row_at(row + 1);
        ++row_changes_[static_cast<std::size_t>(row - 1)];
    }
    fill_row(row_at(window_last_), blank());
    ++row_changes_[static_cast<std::size_t>(window_last_ - 1)];
    row_ = window_last_;
}

void TextScreen::scroll_up() {
    if (window_first_ != 1 || window_last_ != scrolling_rows) {
        scroll_window_up();
        return;
    }
    top_ = (top_ + 1) % scrolling_rows;
    ++scrolls_;
    fill_row(row_at(scrolling_rows), blank());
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
