/*
 * Drives a TextScreen, an 80-column, 25-row character grid with a cursor, through sequences of
 * printing, cursor moves, colour changes, clearing and windowing, and reads the cells back to
 * check the result. Row and column numbers start at 1. By default rows 1 to 24 scroll while row 25
 * stays fixed; a window set on the screen limits scrolling to its own rows. Each row also keeps a
 * change count, and the tests show which calls raise it.
 */
#include "platform/screen/text_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

using namespace platform;

namespace {
// Rebuilds a row from each cell's code. Trailing spaces are dropped so that a blank row compares
// equal to "" while leading spaces stay.
std::string row_text(const TextScreen& screen, int row) {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) text += static_cast<char>(screen.cell(row, column).code);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
}  // namespace

// Column 78 leaves room for three characters, so A, B and C fill columns 78 to 80. The wrap puts D
// and E in columns 1 and 2 of row 4, and the cursor waits on column 3.
TEST(TextScreen, PrintsAndWrapsPastColumn80) {
    TextScreen screen;
    screen.locate(3, 78);
    screen.print("ABCDE");
    // substr(77) skips the 77 columns in front of column 78.
    EXPECT_EQ(row_text(screen, 3).substr(77), "ABC");
    EXPECT_EQ(row_text(screen, 4), "DE");
    EXPECT_EQ(screen.cursor_row(), 4);
    EXPECT_EQ(screen.cursor_column(), 3);
}

// Filling row 24 through column 80 leaves the wrap pending, so the screen scrolls only when
// another character needs a place.
TEST(TextScreen, AFullLastRowDoesNotScrollUntilMoreFollows) {
    TextScreen screen;
    screen.locate(1, 1);
    screen.print("TOP");
    screen.locate(24, 1);
    screen.print(std::string(80, '='));
    EXPECT_EQ(row_text(screen, 1), "TOP");
    EXPECT_EQ(row_text(screen, 24), std::string(80, '='));
    screen.print("X");  // the wrap now scrolls rows 1-24
    EXPECT_EQ(row_text(screen, 1), "");
    EXPECT_EQ(row_text(screen, 23), std::string(80, '='));
    EXPECT_EQ(row_text(screen, 24), "X");
}

// Rows 1 to 24 move up one while row 25 holds its text. FIRST is lost, SECOND reaches row 1 and
// LAST reaches row 23, and the cursor sits at column 1 of a fresh blank row 24.
TEST(TextScreen, LineEndOnRow24ScrollsRows1To24Only) {
    TextScreen screen;
    screen.locate(1, 1);
    screen.print("FIRST");
    screen.locate(2, 1);
    screen.print("SECOND");
    screen.locate(25, 1);
    screen.print("FIXED ROW");
    screen.locate(24, 1);
    screen.print("LAST");
    screen.line_end();
    EXPECT_EQ(row_text(screen, 1), "SECOND");
    EXPECT_EQ(row_text(screen, 23), "LAST");
    EXPECT_EQ(row_text(screen, 24), "");
    EXPECT_EQ(row_text(screen, 25), "FIXED ROW");
    EXPECT_EQ(screen.cursor_row(), 24);
    EXPECT_EQ(screen.cursor_column(), 1);
}

// A carriage return inside printed text acts like line_end, so CD starts at column 1 of row 6 and
// not back at column 10.
TEST(TextScreen, CarriageReturnInTextIsALineEnd) {
    TextScreen screen;
    screen.locate(5, 10);
    screen.print("AB\rCD");
    EXPECT_EQ(row_text(screen, 5), std::string(9, ' ') + "AB");
    EXPECT_EQ(row_text(screen, 6), "CD");
}

// clear fills every cell with the colours current at that moment. The row that a scroll brings in
// takes the colours current at the scroll, while the rows that move up keep the colours they
// already had.
TEST(TextScreen, ScrolledRowAndClearUseCurrentColours) {
    TextScreen screen;
    screen.set_colours(11, 1);
    screen.clear();
    EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 11, 1}));
    screen.set_colours(23, 0);
    screen.locate(24, 1);
    screen.line_end();
    EXPECT_EQ(screen.cell(24, 1), (Cell{' ', 23, 0}));
    EXPECT_EQ(screen.cell(23, 1), (Cell{' ', 11, 1}));
}

// After five characters, moving to column 76 writes 70 blanks, so the second arrow fills columns
// 76 to 80. The row ends on column 80 without scrolling, as the cursor still on row 24 shows. A
// target column behind the cursor lands on that column of the next row.
TEST(TextScreen, MoveToColumnWritesBlanksAndKeepsTheLastColumnFromScrolling) {
    TextScreen screen;
    screen.locate(24, 1);
    screen.print("---->");
    screen.move_to_column(76);
    screen.print("<----");
    EXPECT_EQ(row_text(screen, 24), "---->" + std::string(70, ' ') + "<----");
    EXPECT_EQ(screen.cursor_row(), 24);
    screen.locate(2, 10);
    screen.move_to_column(5);  // behind the cursor: the next row
    EXPECT_EQ(screen.cursor_row(), 3);
    EXPECT_EQ(screen.cursor_column(), 5);
}

// A program may leave what it drew in a row alone while the row's change count stays.
TEST(TextScreen, RowChangesCountWritingScrollingAndClearingOnly) {
    TextScreen screen;
    // Takes a snapshot of every row's change count, indexed by row minus one.
    auto counts = [&] {
        std::array<std::uint64_t, screen_rows> all{};
        for (int row = 1; row <= screen_rows; ++row) all[static_cast<std::size_t>(row - 1)] = screen.row_changes(row);
        return all;
    };
    // Lists the rows whose count differs from the snapshot, such as "3 4 ".
    auto changed_rows = [&](const auto& before) {
        std::string rows;
        for (int row = 1; row <= screen_rows; ++row)
            if (screen.row_changes(row) != before[static_cast<std::size_t>(row - 1)]) rows += std::to_string(row) + " ";
        return rows;
    };

    auto before = counts();
    screen.locate(3, 10);
    screen.set_colours(14, 1);
    EXPECT_EQ(changed_rows(before), "") << "moving the cursor or changing colours writes nothing";

    screen.print("AB");
    EXPECT_EQ(changed_rows(before), "3 ");

    before = counts();
    screen.locate(3, 79);
    screen.print("XYZ");  // wraps into row 4
    EXPECT_EQ(changed_rows(before), "3 4 ");

    before = counts();
    screen.locate(25, 1);
    // The blanks that move_to_column writes count as a change of row 25, even though nothing
    // visible differs.
    screen.move_to_column(5);
    EXPECT_EQ(changed_rows(before), "25 ");

    before = counts();
    screen.locate(24, 1);
    screen.line_end();  // scrolls rows 1-24
    std::string scrolled;
    // Scrolling touches only rows 1 to scrolling_rows, and clear adds row 25 to them.
    for (int row = 1; row <= scrolling_rows; ++row) scrolled += std::to_string(row) + " ";
    EXPECT_EQ(changed_rows(before), scrolled);

    before = counts();
    screen.clear();
    EXPECT_EQ(changed_rows(before), scrolled + "25 ");
}

// Text below a picture: a window of rows 15-25 scrolls inside itself and leaves the rows
// above it alone, row 25 included in the scrolling.
TEST(TextScreen, AWindowScrollsOnlyItsOwnRows) {
    TextScreen screen;
    screen.print("ABOVE");
    screen.set_window(15, 25);
    EXPECT_EQ(screen.cursor_row(), 15);
    EXPECT_EQ(screen.cursor_column(), 1);
    for (int line = 1; line <= 12; ++line) {
        screen.print("LINE " + std::to_string(line));
        screen.line_end();
    }
    EXPECT_EQ(row_text(screen, 1), "ABOVE");
    EXPECT_EQ(row_text(screen, 14), "");
    EXPECT_EQ(row_text(screen, 15), "LINE 3");
    EXPECT_EQ(row_text(screen, 24), "LINE 12");
    EXPECT_EQ(row_text(screen, 25), "");
    EXPECT_EQ(screen.cursor_row(), 25);
}

// With a window set, clear still blanks all 25 rows, including ABOVE on row 1, but puts the cursor
// on the window's first row. Setting rows 1 to 24 again restores the default scrolling.
TEST(TextScreen, ClearPutsTheCursorAtTheWindowsFirstRowAndTheWholeScreenIsBlank) {
    TextScreen screen;
    screen.print("ABOVE");
    screen.set_window(15, 25);
    screen.clear();
    EXPECT_EQ(row_text(screen, 1), "");
    EXPECT_EQ(screen.cursor_row(), 15);
    screen.set_window(1, 24);
    screen.locate(24, 1);
    screen.print("BOTTOM");
    screen.line_end();
    EXPECT_EQ(row_text(screen, 23), "BOTTOM") << "rows 1-24 scroll again";
}

// Bounds are clamped to rows 1 to 25. Here the last row 3 comes out as 25, the same as the clamped
// first row.
TEST(TextScreen, WindowRowsAreClampedToTheScreen) {
    TextScreen screen;
    screen.set_window(30, 3);
    EXPECT_EQ(screen.window_first_row(), 25);
    EXPECT_EQ(screen.window_last_row(), 25);
    screen.set_window(-4, 99);
    EXPECT_EQ(screen.window_first_row(), 1);
    EXPECT_EQ(screen.window_last_row(), 25);
}

// A line end on the window's last row raises the count of row 21 inside the window and leaves row
// 19 above it unchanged.
TEST(TextScreen, ScrollingAWindowCountsAsAChangeOfEachOfItsRows) {
    TextScreen screen;
    screen.set_window(20, 22);
    const auto above = screen.row_changes(19);
    const auto inside = screen.row_changes(21);
    screen.locate(22, 1);
    screen.line_end();
    EXPECT_EQ(screen.row_changes(19), above);
    EXPECT_GT(screen.row_changes(21), inside);
}
