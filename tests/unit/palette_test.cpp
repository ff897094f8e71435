/*
 * Checks the EGA palette: six-bit colour values to RGB, the sixteen starting attribute values, and
 * refusal of out-of-range values without a generation change. It also checks that a Display
 * recolours drawn pixels when an attribute is reprogrammed, and that only the EGA adapter lets it.
 */
#include "platform/screen/palette.h"

#include <gtest/gtest.h>

#include "platform/screen/display.h"
#include "platform/screen/renderer.h"

using namespace platform;

TEST(Palette, EgaColourValuesGiveTwoBitsOfEachGun) {
    // Values 1, 2 and 4 give 0xAA to blue, green and red, and values 8, 16 and 32 give 0x55 to the
    // same guns. Both together give 0xFF, as 9 does for blue.
    const std::pair<int, Rgb> cases[] = {
        {0, {0x00, 0x00, 0x00}},  {1, {0x00, 0x00, 0xAA}},  {2, {0x00, 0xAA, 0x00}},  {4, {0xAA, 0x00, 0x00}},
        {7, {0xAA, 0xAA, 0xAA}},  {8, {0x00, 0x00, 0x55}},  {9, {0x00, 0x00, 0xFF}},  {16, {0x00, 0x55, 0x00}},
        {20, {0xAA, 0x55, 0x00}}, {32, {0x55, 0x00, 0x00}}, {36, {0xFF, 0x00, 0x00}}, {56, {0x55, 0x55, 0x55}},
        {62, {0xFF, 0xFF, 0x55}}, {63, {0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, rgb] : cases) EXPECT_EQ(ega_rgb(value), rgb) << value;
}

TEST(Palette, StartsWithThePcTextColours) {
    const Palette palette;
    // Attribute 6 starts at 20 rather than 6, and attributes 8 to 15 start at 56 to 63.
    const int expected[] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int attribute = 0; attribute < palette_attributes; ++attribute)
        EXPECT_EQ(palette.value(attribute), expected[attribute]) << attribute;
}

TEST(Palette, RefusesValuesOutsideTheRanges) {
    Palette palette;
    EXPECT_TRUE(palette.set(8, 0));
    EXPECT_TRUE(palette.set(15, 63));
    const auto generation = palette.generation();
    // Attributes run 0 to 15 and values run 0 to 63; the accepted 8=0 and 15=63 above show that
    // both ends are included.
    const std::pair<int, int> refused[] = {{1, 64}, {1, -1}, {16, 5}, {-1, 5}, {3, 1000}};
    for (auto [attribute, value] : refused) EXPECT_FALSE(palette.set(attribute, value)) << attribute << "=" << value;
    EXPECT_EQ(palette.generation(), generation) << "a refused value changes nothing";
    EXPECT_EQ(palette.value(1), 1);
    EXPECT_EQ(palette.value(3), 3);
    EXPECT_EQ(palette.value(8), 0);
}

TEST(Palette, ProgrammingAnAttributeRecoloursWhatIsDrawnInIt) {
    Display display;
    ASSERT_TRUE(display.set_mode(VideoMode::ega));
    display.filled_box({10, 10}, {12, 12}, 3);
    display.set_pixel({20, 10}, 5);
    RgbImage image;
    render(display, image);
    EXPECT_EQ(image.at(11, 11), ega_rgb(3));
    const auto generation = display.generation();
    ASSERT_TRUE(display.set_palette(3, 36));
    // The generation must rise on a palette change, and the second render must show the new colour
    // only where attribute 3 was drawn.
    EXPECT_GT(display.generation(), generation);
    render(display, image);
    EXPECT_EQ(image.at(10, 10), ega_rgb(36));
    EXPECT_EQ(image.at(12, 12), ega_rgb(36));
    EXPECT_EQ(image.at(20, 10), ega_rgb(5)) << "other attributes keep their colours";
}

TEST(Palette, OnlyTheEgaAdapterHasOne) {
    for (Adapter adapter : {Adapter::cga, Adapter::mono}) {
        Display display(adapter);
        EXPECT_FALSE(display.set_palette(3, 36)) << adapter_name(adapter);
        EXPECT_EQ(display.palette().value(3), 3);
    }
    // A default-built Display accepts a palette value, yet it still refuses 64.
    Display ega;
    EXPECT_FALSE(ega.set_palette(3, 64));
    EXPECT_TRUE(ega.set_palette(3, 63));
}
