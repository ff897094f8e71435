/*
 * Checks how render turns a Display into an RgbImage. Graphic modes are drawn pixel by pixel in
 * their palette, text modes are drawn with the 8 × 14 font into a 640 × 350 image, and the
 * monochrome adapter shows attributes as paper and ink.
 */
#include "platform/screen/renderer.h"

#include <gtest/gtest.h>

#include "platform/screen/font.h"

using namespace platform;

// In EGA mode the image is 640 × 350 and pixels never set stay black; colour 4 and colour 14 give
// the values checked below.
TEST(Renderer, GraphicModesShowTheirPixels) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    display.set_pixel({0, 0}, 4);
    display.set_pixel({639, 349}, 14);
    RgbImage image;
    render(display, image);
    ASSERT_EQ(image.width_px, 640);
    ASSERT_EQ(image.height_px, 350);
    EXPECT_EQ(image.at(0, 0), (Rgb{0xAA, 0x00, 0x00}));
    EXPECT_EQ(image.at(1, 0), (Rgb{}));
    EXPECT_EQ(image.at(639, 349), (Rgb{0xFF, 0xFF, 0x55}));

    ASSERT_TRUE(display.set_mode(VideoMode::cga));
    display.set_pixel({5, 1}, 1);
    // The same image object is reused, and its height follows the CGA mode's 200 rows.
    render(display, image);  // the same image, resized
    ASSERT_EQ(image.height_px, 200);
    EXPECT_EQ(image.at(5, 1), cga_white);
    // The rows above and below stay black, so the set pixel covers only row 1.
    EXPECT_EQ(image.at(5, 0), (Rgb{}));
    EXPECT_EQ(image.at(5, 2), (Rgb{}));
}

// Text mode is drawn 640 × 350 in 8 × 14 cells. The glyph's leftmost pixel is bit 7 of its row
// byte, ink is ega_rgb(62) and paper is ega_rgb(1).
TEST(Renderer, TextModesAreDrawnWithTheTallFont) {
    Display display;
    display.set_colours(14, 1);
    display.print("A");
    RgbImage image;
    render(display, image);
    ASSERT_EQ(image.width_px, 640);
    ASSERT_EQ(image.height_px, 350);
    const auto rows = glyph(CellFont::font_8x14, 'A');
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.at(x, y), (rows[static_cast<std::size_t>(y)] >> (7 - x)) & 1 ? ega_rgb(62) : ega_rgb(1)) << x << "," << y;
    EXPECT_EQ(image.at(8, 0), ega_rgb(0)) << "the next cell: a blank in the colours of the start, 7 on 0";
}

// Cells are 8 pixels wide, so x = 3 falls in the full block, which shows ink, and x = 11 in the
// blank after it, which shows paper.
TEST(Renderer, AMonochromeMonitorShowsAttributes) {
    struct Case {
        int foreground, background;
        Rgb paper, ink;
    };
    const Case cases[] = {
        {7, 0, {}, mono_normal},
        {15, 0, {}, mono_bright},
        {0, 7, mono_normal, {}},  // reversed
        {0, 0, {}, {}},           // hidden
    };
    for (const Case& c : cases) {
        Display display(Adapter::mono);
        display.set_colours(c.foreground, c.background);
        display.print("\xDB ");  // a full block, then a blank
        RgbImage image;
        render(display, image);
        EXPECT_EQ(image.at(3, 5), c.ink) << c.foreground << " on " << c.background;
        EXPECT_EQ(image.at(11, 5), c.paper) << c.foreground << " on " << c.background;
    }
    // Foreground 1 on a monochrome adapter is drawn as an underline: row 12 of the 14-row cell is
    // lit and row 11 is not.
    Display underlined(Adapter::mono);
    underlined.set_colours(1, 0);
    underlined.print(" ");
    RgbImage image;
    render(underlined, image);
    EXPECT_EQ(image.at(3, 12), mono_normal);
    EXPECT_EQ(image.at(3, 11), (Rgb{}));
}
