/*
 * Checks Display on its own: which modes each adapter allows, the BIOS byte, that a mode set
 * starts afresh, and that text modes draw no pixels. It also checks that text in graphic modes is
 * drawn as pixels that follow the cells through wrapping, scrolling and column moves, along with
 * clipping and colour mapping. cell_shows compares every pixel of a cell with the bits of the font
 * glyph, and row_text reads the cell codes of one row.
 */
#include "platform/screen/display.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/screen/font.h"

using namespace platform;

namespace {
// Whether the pixels of text cell (row, column) show `code` in `ink` on `paper`.
::testing::AssertionResult cell_shows(const Display& display, int row, int column, std::uint8_t code, int ink, int paper) {
    const ModeInfo& m = display.mode_info();
    // The glyph holds one byte per pixel line of the cell. The test indexes it by line, up to
    // cell_height_px.
    const auto rows = glyph(m.font, code);
    for (int line = 0; line < m.cell_height_px; ++line) {
        for (int bit = 0; bit < 8; ++bit) {
            const PixelPoint at{(column - 1) * 8 + bit, (row - 1) * m.cell_height_px + line};
            // Bit 7 is the leftmost pixel. For bit = 0 the shift is 7, and a set bit means ink
            // while a clear bit means paper.
            const int wanted = (rows[static_cast<std::size_t>(line)] >> (7 - bit)) & 1 ? ink : paper;
            if (display.pixel(at) != wanted)
                return ::testing::AssertionFailure() << "pixel " << at.x << "," << at.y << " is " << display.pixel(at)
                                                     << ", not " << wanted;
        }
    }
    return ::testing::AssertionSuccess();
}

std::string row_text(const Display& display, int row) {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) text += static_cast<char>(display.text().cell(row, column).code);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
}  // namespace

TEST(Display, TheAdapterDecidesWhichModesCanBeSet) {
    struct Case {
        Adapter adapter;
        VideoMode mode;
        bool settable;
    };
    const Case cases[] = {
        {Adapter::ega, VideoMode::ega, true},          {Adapter::ega, VideoMode::cga, true},
        {Adapter::ega, VideoMode::text_colour, true},  {Adapter::ega, VideoMode::text_mono, false},
        {Adapter::cga, VideoMode::ega, false},         {Adapter::cga, VideoMode::cga, true},
        {Adapter::cga, VideoMode::text_colour, true},  {Adapter::mono, VideoMode::ega, false},
        {Adapter::mono, VideoMode::cga, false},        {Adapter::mono, VideoMode::text_colour, false},
        {Adapter::mono, VideoMode::text_mono, true},
    };
    // Each display starts in its adapter's text mode. "kept" and the generation then show whether
    // a mode set changed anything.
    for (const Case& c : cases) {
        Display display(c.adapter);
        EXPECT_EQ(display.mode(), text_mode_of(c.adapter));
        display.print("kept");
        const auto generation = display.generation();
        // A successful set must clear the text and raise the generation. A refused set must leave
        // the mode, the text and the generation as they were.
        EXPECT_EQ(display.set_mode(c.mode), c.settable) << adapter_name(c.adapter) << " " << mode_info(c.mode).name;
        if (c.settable) {
            EXPECT_EQ(display.mode(), c.mode);
            EXPECT_EQ(row_text(display, 1), "") << "a mode set clears the screen";
            EXPECT_GT(display.generation(), generation);
        } else {
            EXPECT_EQ(display.mode(), text_mode_of(c.adapter)) << "a failed mode set changes nothing";
            EXPECT_EQ(row_text(display, 1), "kept");
            EXPECT_EQ(display.generation(), generation);
        }
    }
}

TEST(Display, TheBiosByteTellsAMonochromeAdapter) {
    EXPECT_EQ(Display(Adapter::ega).bios_byte(bios_video_port_offset), 0xD4);
    EXPECT_EQ(Display(Adapter::cga).bios_byte(bios_video_port_offset), 0xD4);
    EXPECT_EQ(Display(Adapter::mono).bios_byte(bios_video_port_offset), 0xB4);
    // Offsets other than the port byte read 0 here.
    EXPECT_EQ(Display(Adapter::mono).bios_byte(0x462), 0);
    EXPECT_EQ(adapter_named("cga"), Adapter::cga);
    // A name the code does not know gives nullopt rather than a default adapter.
    EXPECT_EQ(adapter_named("vga"), std::nullopt);
}

TEST(Display, AModeSetStartsAfresh) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    // Each of these settings is changed so that the second mode set can be seen to restore it.
    display.set_palette(8, 0);
    display.set_map_mask(2);
    display.set_read_map(3);
    display.set_clip(0, 0, 10, 10);
    display.set_pixel({5, 5}, 9);
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    EXPECT_EQ(display.palette().value(8), 56);
    EXPECT_EQ(display.memory().map_mask(), 0x0F);
    EXPECT_EQ(display.memory().read_map(), 0);
    // The default clip is the whole 640 by 350 screen, written inclusively as 0 to 639 and 0 to
    // 349.
    EXPECT_EQ(display.clip(), (ClipRect{0, 0, 639, 349}));
    EXPECT_EQ(display.pixel({5, 5}), 0);
}

TEST(Display, TextModesDrawNoPixels) {
    // A new Display is in text mode, so the drawing calls below must leave every pixel at 0.
    Display display;
    display.set_pixel({1, 1}, 15);
    display.filled_box({0, 0}, {100, 100}, 15);
    display.fill({50, 50}, 3, 3);
    display.print("text");
    EXPECT_EQ(display.pixel({1, 1}), 0);
    // Plane 0 stays empty in text mode, yet print still writes to the cells.
    EXPECT_TRUE(display.memory().plane(0).empty());
    EXPECT_EQ(row_text(display, 1), "text");
}

TEST(Display, TextInGraphicModesIsDrawnAndStaysReadable) {
    struct Case {
        VideoMode mode;
        int foreground, background;
        int ink, paper;  // the pixel values they give
    };
    // In EGA, the blink offset is dropped from the ink, giving 14. In the two-colour CGA mode,
    // foreground 7 becomes ink 1 and background 0 becomes paper 0.
    for (const Case& c : {Case{VideoMode::ega, 14 + blink_offset, 1, 14, 1}, Case{VideoMode::cga, 7, 0, 1, 0}}) {
        Display display;
        ASSERT_TRUE(display.set_mode(c.mode));
        display.set_colours(c.foreground, c.background);
        display.locate(2, 79);
        // Starting at column 79, A and B fill the last two columns, and 0xB1 wraps to row 3,
        // column 1.
        display.print("AB\xB1");  // wraps after column 80
        EXPECT_EQ(display.text().cell(2, 79).code, 'A');
        EXPECT_EQ(display.text().cell(2, 80).code, 'B');
        EXPECT_EQ(display.text().cell(3, 1).code, 0xB1);
        EXPECT_TRUE(cell_shows(display, 2, 79, 'A', c.ink, c.paper)) << mode_info(c.mode).name;
        EXPECT_TRUE(cell_shows(display, 2, 80, 'B', c.ink, c.paper)) << mode_info(c.mode).name;
        EXPECT_TRUE(cell_shows(display, 3, 1, 0xB1, c.ink, c.paper)) << mode_info(c.mode).name;
        // Cells never printed stay at 0 even where the paper colour is 1.
        EXPECT_TRUE(cell_shows(display, 3, 2, ' ', 0, 0)) << "untouched cells stay black";
    }
}

TEST(Display, ScrollingInAGraphicModeMovesThePixelsWithTheText) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::cga));
    display.set_colours(15, 0);
    display.locate(2, 1);
    display.print("second");
    // Row 25 is filled before the scroll so that the scroll can be seen to leave it alone.
    display.locate(25, 1);
    display.print("status");
    display.locate(24, 1);
    display.print("last");
    // Ending the line on row 24 scrolls rows 1 to 24 up by one, moving "second" to row 1 and
    // "last" to row 23.
    display.line_end();
    EXPECT_EQ(row_text(display, 1), "second");
    EXPECT_EQ(row_text(display, 23), "last");
    EXPECT_EQ(row_text(display, 24), "");
    EXPECT_EQ(row_text(display, 25), "status") << "row 25 never scrolls";
    EXPECT_TRUE(cell_shows(display, 1, 1, 's', 1, 0));
    // The t is the 4th character of "last", so its pixels must now be in row 23, column 4.
    EXPECT_TRUE(cell_shows(display, 23, 4, 't', 1, 0));
    EXPECT_TRUE(cell_shows(display, 24, 1, ' ', 0, 0));
    // The 6th character of "status" is s, still in row 25.
    EXPECT_TRUE(cell_shows(display, 25, 6, 's', 1, 0));
}

TEST(Display, MovingToAColumnBlanksThePixelsOnTheWay) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    display.set_colours(15, 0);
    // The box paints the top 14 pixel lines in colour 4 so that blanking can be seen against it.
    display.filled_box({0, 0}, {639, 13}, 4);
    display.locate(1, 1);
    // Moving from column 1 to column 4 blanks columns 1 to 3 with paper 0.
    display.move_to_column(4);
    EXPECT_EQ(display.text().cursor_column(), 4);
    EXPECT_TRUE(cell_shows(display, 1, 3, ' ', 0, 0));
    // Pixel x = 24 is the first pixel of column 4, since (4 - 1) * 8 = 24, so it keeps colour 4.
    EXPECT_EQ(display.pixel({24, 0}), 4) << "column 4 on is untouched";
}

TEST(Display, ClearingTheScreenIgnoresTheClipButClearingTheClipDoesNot) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    display.filled_box({0, 0}, {639, 349}, 2);
    // The clip covers x from 0 to 329 only.
    display.set_clip(0, 0, 329, 349);
    // clear_clip blanks only inside the clip, so x = 330 keeps colour 2.
    display.clear_clip();
    EXPECT_EQ(display.pixel({329, 100}), 0);
    EXPECT_EQ(display.pixel({330, 100}), 2);
    // clear blanks the whole screen even though the clip is still set.
    display.clear();
    EXPECT_EQ(display.pixel({600, 300}), 0);
}

TEST(Display, DrawingUsesTheModesColours) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::cga));
    // In the two-colour mode, every colour except 0 is stored as 1.
    display.set_pixel({0, 0}, 2);   // a colour the two-colour mode lacks still shows
    display.set_pixel({1, 0}, 15);
    display.set_pixel({2, 0}, 0);
    EXPECT_EQ(display.pixel({0, 0}), 1);
    EXPECT_EQ(display.pixel({1, 0}), 1);
    EXPECT_EQ(display.pixel({2, 0}), 0);
    // Coordinates off the screen, such as x = -1 or y = 200 in this mode, read as 0.
    EXPECT_EQ(display.pixel({-1, 0}), 0);
    EXPECT_EQ(display.pixel({0, 200}), 0);
}
