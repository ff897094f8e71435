// Printing glyphs: every byte becomes the character with that code, in text and graphic
// modes alike, so that a picture made of characters keeps codes such as CR.
#include <gtest/gtest.h>

#include "platform/backends/headless_backend.h"
#include "platform/console.h"

using namespace platform;

namespace {
// backend is declared before console, which is built on it; the empty script means no keys are
// waiting.
struct Screen {
    Screen() : backend(parse_key_script("")), console(backend) {}
    HeadlessBackend backend;
    Console console;
};
}  // namespace

TEST(ConsoleGlyphs, ControlCodesAreCharactersInEveryMode) {
    for (const VideoMode mode : {VideoMode::text_colour, VideoMode::ega, VideoMode::cga}) {
        Screen screen;
        ASSERT_TRUE(screen.console.set_mode(mode));
        screen.console.locate(5, 10);
        // Each of the five bytes fills one cell and moves the cursor one column, so from column 10
        // the cursor ends at column 15 on the same row, and BEL gives no beep.
        screen.console.print_glyphs(std::string("A\r\n\x1a\x07", 5));
        const TextScreen& text = screen.console.screen();
        EXPECT_EQ(text.cell(5, 10).code, 'A');
        EXPECT_EQ(text.cell(5, 11).code, '\r');
        EXPECT_EQ(text.cell(5, 12).code, '\n');
        EXPECT_EQ(text.cell(5, 13).code, 0x1a);
        EXPECT_EQ(text.cell(5, 14).code, 0x07);
        EXPECT_EQ(text.cursor_row(), 5);
        EXPECT_EQ(text.cursor_column(), 15);
        EXPECT_EQ(screen.console.beep_count(), 0);
    }
}

TEST(ConsoleGlyphs, AGlyphInTheLastColumnWrapsOnlyWhenAnotherFollows) {
    Screen screen;
    screen.console.locate(13, 80);
    // A glyph in column 80 leaves the cursor on row 13; only the next glyph moves on to row 14,
    // column 1.
    screen.console.print_glyphs("\xB1");
    EXPECT_EQ(screen.console.screen().cell(13, 80).code, 0xB1);
    EXPECT_EQ(screen.console.screen().cursor_row(), 13);
    screen.console.print_glyphs("x");
    EXPECT_EQ(screen.console.screen().cell(14, 1).code, 'x');
}

TEST(ConsoleGlyphs, PrintStillTakesCrAsALineEnd) {
    Screen screen;
    ASSERT_TRUE(screen.console.set_mode(VideoMode::ega));
    screen.console.locate(3, 5);
    // print, unlike print_glyphs, ends the line at CR, so 'b' lands at row 4, column 1.
    screen.console.print("a\rb");
    EXPECT_EQ(screen.console.screen().cell(3, 5).code, 'a');
    EXPECT_EQ(screen.console.screen().cell(4, 1).code, 'b');
}
