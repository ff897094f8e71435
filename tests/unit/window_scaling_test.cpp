// Where the window puts the picture of the display, how it enlarges it, and what it
// adds and compares frame to frame.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "platform/backends/window_frame.h"
#include "platform/backends/window_scaling.h"
#include "platform/screen/renderer.h"

namespace platform {

// Names a rectangle in failure messages (found by the test library next to WindowRect).
void PrintTo(const WindowRect& r, std::ostream* out) { *out << r.width << "x" << r.height << " at " << r.x << "," << r.y; }

namespace {

// One window size and the rectangle the picture should take in it; used with a picture 640 pixels
// wide.
struct PlaceCase {
    const char* name;
    int window_width;
    int window_height;
    WindowRect expected;
};

// Lets a failing case be named by its case name in messages.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PicturePlaceTest : public testing::TestWithParam<PlaceCase> {};

// The placement is the 4:3 shape of the picture's width, 640x480, enlarged by the largest whole
// factor that fits and then centred.
TEST_P(PicturePlaceTest, IsTheMonitorShapeAtAWholeScaleCentred) {
    const auto& c = GetParam();
    EXPECT_EQ(picture_place(c.window_width, c.window_height, 640), c.expected);
}

// Example: in 1600x1200 the factor is 2, giving 1280x960, left (1600-1280)/2 = 160 and top
// (1200-960)/2 = 120. At 1279x960 the factor drops to 1, and (1279-640)/2 = 319.5 truncates to
// 319. A window smaller than 640x480 gets the largest 4:3 shape that fits, with no whole factor:
// 320x400 gives 320x240.
INSTANTIATE_TEST_SUITE_P(
    Windows, PicturePlaceTest,
    testing::Values(PlaceCase{"exactly twice", 1280, 960, {0, 0, 1280, 960}},
                    PlaceCase{"twice, centred", 1600, 1200, {160, 120, 1280, 960}},
                    PlaceCase{"tall and narrow: once", 1000, 2000, {180, 760, 640, 480}},
                    PlaceCase{"full HD: twice", 1920, 1080, {320, 60, 1280, 960}},
                    PlaceCase{"just short of twice: once", 1279, 960, {319, 240, 640, 480}},
                    PlaceCase{"too small, narrow: the 4:3 shape that fits", 320, 400, {0, 80, 320, 240}},
                    PlaceCase{"too small, wide: the 4:3 shape that fits", 700, 300, {150, 0, 400, 300}}));

// Each expectation is the smaller of width/640 and height/480, rounded down, but never below 1.
// For 1366x768 that is min(2, 1) = 1, and for 3840x2160 it is min(6, 4) = 4.
TEST(OpeningScale, IsTheLargestThatFitsTheDesktopWithRoomToSpare) {
    EXPECT_EQ(opening_scale(1600, 1200, 640), 2);
    EXPECT_EQ(opening_scale(1920, 1080, 640), 2);
    EXPECT_EQ(opening_scale(3840, 2160, 640), 4);
    EXPECT_EQ(opening_scale(1366, 768, 640), 1);
    EXPECT_EQ(opening_scale(640, 480, 640), 1) << "never less than the single size";
}

// Each window line shows the picture line under it: the lines of a picture line follow
// one another, none left out, none shown twice.
TEST(FirstWindowLine, SharesTheWindowLinesOutAmongThePictureLines) {
    // A place height of 300 is a multiple of neither picture height, so those shares are uneven.
    for (const int picture : {200, 350}) {
        for (const int place : {240, 480, 960, 1440, 300}) {
            // The first line starts at the top and one past the last line starts at the bottom, so
            // the shares span the place exactly.
            EXPECT_EQ(first_window_line(0, picture, place), 0);
            EXPECT_EQ(first_window_line(picture, picture, place), place);
            for (int window_line = 0; window_line < place; ++window_line) {
                // The picture line under a window line, rounded down; widened so the product is
                // exact before the division.
                const int shown = static_cast<int>(static_cast<long long>(window_line) * picture / place);
                EXPECT_LE(first_window_line(shown, picture, place), window_line);
                EXPECT_GT(first_window_line(shown + 1, picture, place), window_line);
            }
        }
    }
}

TEST(FirstWindowLine, AWholeScaleGivesEveryLineTheSameCount) {
    for (int line = 0; line <= 640; ++line) EXPECT_EQ(first_window_line(line, 640, 1920), 3 * line);
}

// A picture whose every pixel is distinct: red is the column, green the row.
RgbImage numbered_picture(int width, int height) {
    RgbImage picture;
    picture.resize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* at = picture.bytes.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            // Adding 1 keeps both channels off zero, so no drawn pixel can be mistaken for cleared
            // black.
            at[0] = static_cast<std::uint8_t>(x + 1);
            at[1] = static_cast<std::uint8_t>(y + 1);
            // A fixed blue also checks that the third channel lands in its place.
            at[2] = 0xEE;
        }
    }
    return picture;
}

// A window whose rows are pitch pixels long, possibly more than width. Every pixel starts as the
// untouched sentinel, so any write outside where a function may draw shows up.
struct TestWindow {
    static constexpr std::uint32_t untouched = 0xDEADBEEF;
    int width;
    int height;
    int pitch;
    std::vector<std::uint32_t> pixels;
    TestWindow(int w, int h, int p) : width(w), height(h), pitch(p), pixels(static_cast<std::size_t>(p * h), untouched) {}
    // shown() builds the value each pixel must have under this layout: column+1 in the low byte,
    // row+1 in the next, the blue byte above.
    WindowPixels view() { return WindowPixels{pixels.data(), pitch, width, height, PixelLayout{0, 8, 16}}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * pitch + x)]; }
};

std::uint32_t shown(int column, int row) { return static_cast<std::uint32_t>((column + 1) | (row + 1) << 8 | 0xEE << 16); }

// A 4x3 picture in an 8x8 place at 2,1: columns double exactly, while rows share 8 window rows
// among 3. Place rows 0–2 show picture row 0, rows 3–5 show row 1 (3*3/8 = 1, 5*3/8 = 1), and rows
// 6–7 show row 2. The loop runs to the pitch, so columns past the width must stay untouched.
TEST(ScaleRows, EveryWindowPixelShowsThePicturePixelUnderIt) {
    const RgbImage picture = numbered_picture(4, 3);
    TestWindow window(12, 10, 16);
    const WindowRect place{2, 1, 8, 8};
    const WindowRect covered = scale_rows(picture, 0, 3, place, window.view());
    EXPECT_EQ(covered, place);
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.pitch; ++x) {
            const bool inside = x >= 2 && x < 10 && y >= 1 && y < 9;
            const std::uint32_t expected = inside ? shown((x - 2) / 2, (y - 1) * 3 / 8) : TestWindow::untouched;
            ASSERT_EQ(window.at(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST(ScaleRows, DrawsOnlyTheRowsAskedForAndSaysWhere) {
    const RgbImage picture = numbered_picture(4, 3);
    TestWindow window(8, 8, 8);
    const WindowRect covered = scale_rows(picture, 1, 2, WindowRect{0, 0, 8, 8}, window.view());
    // Picture row 1 of 3 covers window rows 3 to 5 of 8 (rows 3*8/3 rounded up, up to 6).
    EXPECT_EQ(covered, (WindowRect{0, 3, 8, 3}));
    for (int y = 0; y < 8; ++y) {
        const bool drawn = y >= 3 && y < 6;
        EXPECT_EQ(window.at(0, y), drawn ? shown(0, 1) : TestWindow::untouched) << "row " << y;
    }
}

// The place starts at -2,-1 and is larger than the window, so the covered rectangle is clipped to
// 6x5. Window 0,0 is place 2,1, which shows column 2/2 = 1, row 1*3/8 = 0.
TEST(ScaleRows, KeepsInsideAWindowSmallerThanThePlace) {
    const RgbImage picture = numbered_picture(4, 3);
    TestWindow window(6, 5, 6);
    const WindowRect covered = scale_rows(picture, 0, 3, WindowRect{-2, -1, 8, 8}, window.view());
    EXPECT_EQ(covered, (WindowRect{0, 0, 6, 5}));
    EXPECT_EQ(window.at(0, 0), shown(1, 0));
    EXPECT_EQ(window.at(5, 4), shown(3, 1)) << "window row 4 is row 5 of the place";
}

// Everything outside the place within the window's width becomes 0; pixels inside the place, and
// the pitch padding past the width, keep the sentinel.
TEST(ClearAround, BlackensTheWindowOutsideThePlaceOnly) {
    TestWindow window(6, 5, 7);
    const WindowRect place{1, 2, 3, 2};
    clear_around(place, window.view());
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool in_place = x >= 1 && x < 4 && y >= 2 && y < 4;
            const bool beyond_width = x >= 6;
            EXPECT_EQ(window.at(x, y), in_place || beyond_width ? TestWindow::untouched : 0U) << "at " << x << "," << y;
        }
    }
}

// Each row is 3 pixels × 3 bytes = 9 bytes, so byte 4 is the green of pixel 1. Flipping it in rows
// 1, 2 and 5 gives two runs, [1,3) and [5,6). Runs end one past their last row, and neighbouring
// changed rows join into one run.
TEST(ChangedRows, FindsTheRunsOfRowsThatDiffer) {
    const RgbImage before = numbered_picture(3, 8);
    RgbImage after = before;
    for (const int row : {1, 2, 5}) after.bytes[static_cast<std::size_t>(row * 3 * 3 + 4)] ^= 1;
    EXPECT_EQ(changed_rows(before, after), (std::vector<RowRun>{{1, 3}, {5, 6}}));
    EXPECT_TRUE(changed_rows(before, before).empty());
}

// The table fixes on/off boundaries for each half period. The cursor shows at 0 and 130 ms, hides
// at 140 and 260, and shows again at 270. Text shows through 260, hides at 270 and 400, and is
// back at 540.
TEST(Blinking, TheCursorEveryEightFramesTextEverySixteen) {
    using std::chrono::milliseconds;
    for (const auto& [since_ms, cursor, text] : {std::tuple{0, true, true}, {130, true, true}, {140, false, true},
                                                 {260, false, true}, {270, true, false}, {400, false, false},
                                                 {540, true, true}}) {
        EXPECT_EQ(blink_shows(milliseconds{since_ms}, cursor_blink_half_period), cursor) << since_ms << " ms";
        EXPECT_EQ(blink_shows(milliseconds{since_ms}, text_blink_half_period), text) << since_ms << " ms";
    }
}

Rgb pixel(const RgbImage& image, int x, int y) { return image.at(x, y); }

TEST(TextCursor, UnderlinesTheCursorCellInItsCharactersColour) {
    Display display;
    display.set_colours(14, 1);
    display.locate(3, 5);
    display.print("A");
    display.locate(3, 5);
    RgbImage picture;
    render(display, picture);
    const RgbImage plain = picture;
    draw_text_cursor(display, picture);
    const Rgb yellow = display.palette().rgb(14);
    const int cell_top = 2 * 14;
    const int cell_left = 4 * 8;
    for (int y = 0; y < picture.height_px; ++y) {
        for (int x = 0; x < picture.width_px; ++x) {
            const bool cursor = x >= cell_left && x < cell_left + 8 && (y == cell_top + 11 || y == cell_top + 12);
            ASSERT_EQ(pixel(picture, x, y), cursor ? yellow : pixel(plain, x, y)) << "at " << x << "," << y;
        }
    }
}

TEST(TextCursor, IsTheMonochromeMonitorsOnAMonochromeAdapter) {
    Display display(Adapter::mono);
    RgbImage picture;
    render(display, picture);
    draw_text_cursor(display, picture);
    EXPECT_EQ(pixel(picture, 0, 11), mono_normal);
    EXPECT_EQ(pixel(picture, 0, 10), Rgb{});
}

// Adding blink_offset to the foreground marks "AB" as blinking, while "C" gets the same colours
// without it. Only those two cells (x 16–31, y 14–27) are painted wholly in background colour 2;
// "C" stays as rendered.
TEST(BlinkingText, HidesInItsBackgroundColourOnly) {
    Display display;
    display.set_colours(4 + blink_offset, 2);
    display.locate(2, 3);
    display.print("AB");
    display.set_colours(4, 2);
    display.print("C");
    ASSERT_TRUE(has_blinking_text(display));
    RgbImage picture;
    render(display, picture);
    const RgbImage plain = picture;
    hide_blinking_text(display, picture);
    const Rgb green = display.palette().rgb(2);
    for (int y = 0; y < picture.height_px; ++y) {
        for (int x = 0; x < picture.width_px; ++x) {
            const bool blinking = y >= 14 && y < 28 && x >= 16 && x < 32;
            ASSERT_EQ(pixel(picture, x, y), blinking ? green : pixel(plain, x, y)) << "at " << x << "," << y;
        }
    }
}

TEST(BlinkingText, NoneOnAPlainScreen) {
    Display display;
    display.print("steady");
    EXPECT_FALSE(has_blinking_text(display));
}

// In the EGA graphics mode no cursor is drawn: the picture's bytes stay the same.
TEST(TextCursor, GraphicModesShowNone) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    RgbImage picture;
    render(display, picture);
    const RgbImage plain = picture;
    draw_text_cursor(display, picture);
    EXPECT_EQ(picture.bytes, plain.bytes);
}

}  // namespace
}  // namespace platform
