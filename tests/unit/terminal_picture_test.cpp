// A graphic screen in a terminal: where the picture lies, what each cell shows, and the
// colour escapes.
#include <gtest/gtest.h>

#include "platform/backends/terminal_picture.h"
#include "platform/screen/renderer.h"

namespace platform {
namespace {

// A terminal size in cells and the picture area expected for it.
struct AreaCase {
    int columns, rows;
    PictureArea expected;
};

// The area is centred in the spare cells. In the wide case, left is (200 - 133) / 2 = 33. In the
// tall case, top is (60 - 37) / 2 = 11, rounded down.
TEST(TerminalPictureTest, TheAreaKeepsTheTextGridAndComesNearAMonitorsShape) {
    const AreaCase cases[] = {
        {80, 25, {0, 0, 80, 25}},    // the smallest terminal that fits: all of it
        {200, 50, {33, 0, 133, 49}},  // wide: 4:3 in the middle
        {100, 60, {0, 11, 100, 37}},  // tall: 4:3 in the middle
    };
    for (const auto& c : cases) {
        const PictureArea area = picture_area(c.columns, c.rows);
        EXPECT_EQ(area.left, c.expected.left) << c.columns << "x" << c.rows;
        EXPECT_EQ(area.top, c.expected.top) << c.columns << "x" << c.rows;
        EXPECT_EQ(area.columns, c.expected.columns) << c.columns << "x" << c.rows;
        EXPECT_EQ(area.rows, c.expected.rows) << c.columns << "x" << c.rows;
    }
}

// Holds an EGA display set to the given mode. at() renders it to an RGB image, composes the
// terminal cells for area and returns one cell, so every call recomposes the whole picture.
struct Composed {
    Display display{Adapter::ega};
    RgbImage image;
    std::vector<TerminalCell> cells;
    PictureArea area{0, 0, 80, 25};

    explicit Composed(VideoMode mode) { EXPECT_TRUE(display.set_mode(mode)); }
    const TerminalCell& at(int row, int column) {
        render(display, image);
        compose_picture(display, image, area, cells);
        return cells[static_cast<std::size_t>(row * area.columns + column)];
    }
};

// The upper half block carries the top half's colour as ink, here palette 14, and the bottom
// half's black as paper. Row 8 below stays black.
TEST(TerminalPictureTest, AOnePixelLineSurvivesTheScalingDown) {
    Composed ega_screen(VideoMode::ega);
    ega_screen.display.line({100, 100}, {300, 100}, 14);  // row 100 lies in the top half of terminal row 7
    const TerminalCell& cell = ega_screen.at(7, 20);
    EXPECT_EQ(cell.glyph, U'\u2580');
    EXPECT_EQ(cell.ink, ega_screen.display.palette().rgb(14));
    EXPECT_EQ(cell.paper, Rgb{});
    EXPECT_EQ(ega_screen.at(8, 20).ink, Rgb{});
}

// In CGA mode, locate(3, 5) lands on zero-based terminal row 2, column 4. The printed characters
// show as themselves, white on black.
TEST(TerminalPictureTest, CharactersAtTextPositionsShowAsThemselvesInTheirColours) {
    Composed cga(VideoMode::cga);
    cga.display.locate(3, 5);
    cga.display.print("AB");
    const TerminalCell& a = cga.at(2, 4);
    EXPECT_EQ(a.glyph, U'A');
    EXPECT_EQ(a.ink, (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(a.paper, Rgb{});
    EXPECT_EQ(cga.at(2, 5).glyph, U'B');
    EXPECT_EQ(cga.at(2, 6).glyph, U' ') << "black in both halves is a blank";
}

// In 100 x 30 cells a character spans more than one cell. Rows 22 and 23 around the text must hold
// no half blocks or coloured paper, while the picture line at column 30 of row 21 remains.
TEST(TerminalPictureTest, TextInALargerAreaLeavesNoScrapsOfItsPixels) {
    Composed ega_screen(VideoMode::ega);
    ega_screen.area = {0, 0, 100, 30};  // 1.25 cells a character across, 1.2 down
    ega_screen.display.line({0, 246}, {639, 246}, 14);  // a picture's line, in the top half of row 21
    ega_screen.display.locate(20, 1);
    ega_screen.display.print("of your lamp");
    // Called only to compose. The loop then reads the cells directly.
    ega_screen.at(0, 0);
    for (int row = 22; row <= 23; ++row)
        for (int column = 0; column < 20; ++column) {
            const TerminalCell& cell = ega_screen.cells[static_cast<std::size_t>(row * 100 + column)];
            EXPECT_NE(cell.glyph, U'\u2580') << "row " << row << " column " << column;
            EXPECT_EQ(cell.paper, Rgb{}) << "row " << row << " column " << column;
        }
    EXPECT_EQ(ega_screen.cells[static_cast<std::size_t>(21 * 100 + 30)].glyph, U'\u2580') << "the picture stays";
}

// The first flag picks foreground (38) over background (48), and the second picks true colour over
// the 256-colour palette. The palette case takes the nearest cube entry: white is 231 and black is
// 16.
TEST(TerminalPictureTest, ColourEscapesAreTrueColourOrTheNearestOfTheCube) {
    EXPECT_EQ(colour_escape(Rgb{0xAA, 0x55, 0x00}, true, true), "\033[38;2;170;85;0m");
    EXPECT_EQ(colour_escape(Rgb{0xFF, 0xFF, 0xFF}, false, false), "\033[48;5;231m");
    EXPECT_EQ(colour_escape(Rgb{0, 0, 0}, true, false), "\033[38;5;16m");
}

}  // namespace
}  // namespace platform
