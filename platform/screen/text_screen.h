#pragma once
// The 25x80 text screen of the emulated PC: cells in code page 437, colours by number,
// the cursor, wrapping, scrolling of rows 1-24 and the fixed row 25.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
inline constexpr int scrolling_rows = 24;  // row 25 never scrolls
inline constexpr int blink_offset = 16;    // added to a foreground colour to make it blink

// Four bytes with the padding, so that a cell is written in one store.
struct alignas(4) Cell {
    std::uint8_t code = ' ';       // code page 437 byte
    std::uint8_t foreground = 7;   // 0-15, +16 for blinking
    std::uint8_t background = 0;   // 0-7
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    TextScreen();

    void clear();                                   // blanks in the current colours, cursor to the window's first row
    void set_colours(int foreground, int background);
    void locate(int row, int column) {              // 1-based; clamped to the screen
        row_ = std::clamp(row, 1, screen_rows);
        column_ = std::clamp(column, 1, screen_columns);
        ++generation_;
    }
    void print(std::string_view text);              // from the cursor; CR acts as a line end
    // From the cursor, every byte shown as its character, CR included (a picture made of
    // characters keeps whatever codes it holds).
    void print_glyphs(std::string_view codes);
    void line_end();                                // cursor to column 1 of the next row, scrolling at 24
    void move_to_column(int column);                // blanks up to `column` on the current row

    // The rows that scroll: rows 1-24 unless a program keeps its text below a picture. A
    // line end on the window's last row (or below it) scrolls the window's rows up one and
    // leaves the rows outside it as they are; row 25 scrolls only inside a window that
    // ends there. The rows are clamped to the screen (first at most last); the cursor goes
    // to column 1 of the first row.
    void set_window(int first_row, int last_row);
    int window_first_row() const { return window_first_; }
    int window_last_row() const { return window_last_; }

    const Cell& cell(int row, int column) const;    // 1-based
    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }

    // Counts every change to a cell or the cursor, so that a backend can tell
    // cheaply whether anything is left to show.
    std::uint64_t generation() const { return generation_; }
    // Counts the changes to the cells of one screen row (1-based), scrolling and clearing
    // included, so that a program can tell whether what it drew there still stands.
    std::uint64_t row_changes(int row) const {
        const std::size_t index = static_cast<std::size_t>(std::clamp(row, 1, screen_rows) - 1);
        return row_changes_[index] + (row <= scrolling_rows ? scrolls_ : 0) + clears_;
    }

private:
    using Row = std::array<Cell, screen_columns>;
    void put(std::uint8_t code);
    void scroll_up();
    void scroll_window_up();  // a window other than rows 1-24: its rows move one by one
    Cell blank() const;
    int stored_row(int row) const;     // where 1-based screen row `row` is kept in rows_
    Row& row_at(int row) { return rows_[stored_row(row)]; }
    const Row& row_at(int row) const { return rows_[stored_row(row)]; }

    // Scrolling turns rows 1-24 around instead of moving their cells: screen row r
    // (below 25) is stored at (top_ + r - 1) % 24, row 25 last. A program that shows a
    // long text line by line scrolls once for every line.
    std::array<Row, screen_rows> rows_{};
    int top_ = 0;
    int window_first_ = 1;
    int window_last_ = scrolling_rows;
    int row_ = 1;
    int column_ = 1;
    int foreground_ = 7;
    int background_ = 0;
    std::uint64_t generation_ = 0;
    std::array<std::uint64_t, screen_rows> row_changes_{};  // by screen row, written cells only
    std::uint64_t scrolls_ = 0;
    std::uint64_t clears_ = 0;
};

}  // namespace platform
