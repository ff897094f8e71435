#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {
std::string row_text(const TextScreen& screen, int row) {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) text += static_cast<char>(screen.cell(row, column).code);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
}  // namespace

TEST(TextScreen, PrintsAndWrapsPastColumn80) {
    TextScreen screen;
    screen.locate(3, 78);
    screen.print("ABCDE");
    EXPECT_EQ(row_text(screen, 3).substr(77), "ABC");
    EXPECT_EQ(row_text(screen, 4), "DE");
    EXPECT_EQ(screen.cursor_row(), 4);
    EXPECT_EQ(screen.cursor_column(), 3);
}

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

TEST(TextScreen, CarriageReturnInTextIsALineEnd) {
    TextScreen screen;
    screen.locate(5, 10);
    screen.print("AB\rCD");
    EXPECT_EQ(row_text(screen, 5), std::string(9, ' ') + "AB");
    EXPECT_EQ(row_text(screen, 6), "CD");
}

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
