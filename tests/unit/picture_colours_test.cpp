// Choosing EGA colours for a picture, and mapping its pixels to a few colours, with and
// without Floyd-Steinberg dithering.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "picture_tool/colour_choice.h"
#include "picture_tool/dithering.h"

namespace slpic {
namespace {

// A picture made of `counts[i]` pixels of EGA colour value `values[i]`, one row.
ColourImage ega_pixels(const std::vector<int>& values, const std::vector<int>& counts) {
    // The width is the sum of the counts, so each colour takes a run of its count in a single row.
    int width = 0;
    for (int count : counts) width += count;
    ColourImage image(width, 1);
    int x = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (int n = 0; n < counts[i]; ++n, ++x) {
            const Colour colour = ega_colour(values[i]);
            // The colour's channels are copied in place, starting at the pointer at() returns.
            std::copy(colour.begin(), colour.end(), image.at(x, 0));
        }
    return image;
}

// Every row repeats `values`, and each pixel has the same value in all three channels, so it is
// grey.
ColourImage grey_row(const std::vector<float>& values, int height = 1) {
    ColourImage image(static_cast<int>(values.size()), height);
    for (int y = 0; y < height; ++y)
        for (std::size_t x = 0; x < values.size(); ++x) std::fill_n(image.at(static_cast<int>(x), y), 3, values[x]);
    return image;
}

// EGA colour values 0 and 15, passed as fixed colours, which the choice leaves out.
const std::array<int, 2> black_and_frame{0, 15};

TEST(ColourChoice, EgaColoursAreTheCornersOfTheCube) {
    EXPECT_EQ(ega_colour(0), (Colour{0, 0, 0}));
    EXPECT_EQ(ega_colour(63), (Colour{255, 255, 255}));
    EXPECT_EQ(ega_colour(20), (Colour{170, 85, 0}));  // brown
    EXPECT_EQ(ega_colour(15), (Colour{170, 170, 255}));
}

TEST(ColourChoice, APictureOfFewEgaColoursGetsExactlyThose) {
    const ColourImage image = ega_pixels({0, 4, 15, 20, 36, 63, 9}, {50, 10, 3, 7, 1, 20, 2});
    // Each other colour comes back once, in ascending order, whatever its pixel count.
    EXPECT_EQ(choose_ega_colours(image, black_and_frame, 14), (std::vector<int>{4, 9, 20, 36, 63}));
}

TEST(ColourChoice, FixedColoursAreNeverChosenAgain) {
    const ColourImage image = ega_pixels({0, 15, 15}, {10, 10, 10});
    EXPECT_TRUE(choose_ega_colours(image, black_and_frame, 14).empty());
}

TEST(ColourChoice, WithTooFewAttributesTheRarestColoursGiveWay) {
    // Sixteen colours of 100 pixels each and two of a single pixel, for 14 attributes.
    std::vector<int> values;
    std::vector<int> counts;
    for (int value = 1; value <= 16; ++value) {
        // Value 15 is fixed, so 48 takes its place to keep sixteen free colours.
        values.push_back(value == 15 ? 48 : value);
        counts.push_back(100);
    }
    values.insert(values.end(), {62, 27});
    counts.insert(counts.end(), {1, 1});
    // Eighteen free colours for 14 attributes means four must go, and the two single pixels must
    // be among them.
    const std::vector<int> chosen = choose_ega_colours(ega_pixels(values, counts), black_and_frame, 14);
    ASSERT_EQ(chosen.size(), 14u);
    for (const int rare : {62, 27}) EXPECT_EQ(std::count(chosen.begin(), chosen.end(), rare), 0) << rare;
}

TEST(ColourChoice, ColoursBetweenEgaColoursGetTheNearest) {
    // A dark red a little off EGA's 0xAA red.
    ColourImage image(4, 1);
    for (int x = 0; x < 4; ++x) {
        float* pixel = image.at(x, 0);
        pixel[0] = 160;
        pixel[1] = 10;
        pixel[2] = 5;
    }
    // A pixel of 160, 10, 5 lies nearest to value 4 (170, 0, 0) of all EGA colours.
    EXPECT_EQ(choose_ega_colours(image, black_and_frame, 14), (std::vector<int>{4}));
}

TEST(Dithering, WithoutDitheringEachPixelTakesTheNearestColour) {
    const std::array<Colour, 3> colours{Colour{0, 0, 0}, Colour{255, 255, 255}, Colour{255, 0, 0}};
    ColourImage image(4, 1);
    const std::array<Colour, 4> pixels{Colour{10, 10, 10}, Colour{200, 40, 30}, Colour{140, 140, 140}, Colour{127.5, 127.5, 127.5}};
    for (int x = 0; x < 4; ++x) std::copy(pixels[static_cast<std::size_t>(x)].begin(), pixels[static_cast<std::size_t>(x)].end(), image.at(x, 0));
    // Half way between black and white, the first of them.
    EXPECT_EQ(map_to_colours(image, colours, Dithering::none), (std::vector<std::uint8_t>{0, 2, 1, 0}));
}

TEST(Dithering, FloydSteinbergPassesTheDifferenceOn) {
    // Tracing the row: 127 + 55.6 = 182.6 goes white and leaves -72.4, of which 7/16 is -31.7. The
    // third pixel is then 95.3 and goes black, passing 41.7 on, which makes the fourth 168.7,
    // white.
    const std::array<Colour, 2> black_and_white{Colour{0, 0, 0}, Colour{255, 255, 255}};
    // One row: 127 goes black, 127 + 127 * 7/16 white, and so on.
    EXPECT_EQ(map_to_colours(grey_row({127, 127, 127, 127}), black_and_white, Dithering::floyd_steinberg),
              (std::vector<std::uint8_t>{0, 1, 0, 1}));
    // Two rows: the differences that go down make a checkerboard.
    EXPECT_EQ(map_to_colours(grey_row({127, 127}, 2), black_and_white, Dithering::floyd_steinberg),
              (std::vector<std::uint8_t>{0, 1, 1, 0}));
    // Without dithering each 127 lies just below the midpoint 127.5, so every pixel goes black.
    EXPECT_EQ(map_to_colours(grey_row({127, 127}, 2), black_and_white, Dithering::none),
              (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(Dithering, AnAreaKeepsItsAverage) {
    const std::array<Colour, 2> black_and_white{Colour{0, 0, 0}, Colour{255, 255, 255}};
    for (const float grey : {32.0f, 64.0f, 128.0f, 200.0f}) {
        const std::vector<std::uint8_t> mapped =
            map_to_colours(grey_row(std::vector<float>(64, grey), 64), black_and_white, Dithering::floyd_steinberg);
        // Over a 64 by 64 area the share of white must be within 0.02 of grey / 255; for 64 that
        // is about 1028 of 4096 pixels.
        const double white = static_cast<double>(std::count(mapped.begin(), mapped.end(), 1)) / mapped.size();
        EXPECT_NEAR(white, grey / 255.0, 0.02) << grey;
    }
}

TEST(Dithering, GreyIsLuma) {
    ColourImage image(1, 1);
    image.at(0, 0)[0] = 255;
    const ColourImage grey = grey_of(image);
    // Pure red 255 gives 0.299 * 255, about 76.2, in every channel, which is the red weight of
    // luma.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(grey.at(0, 0)[c], 0.299 * 255, 1e-3);
}

}  // namespace
}  // namespace slpic
