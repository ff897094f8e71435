// Fitting a picture into the drawing area: its shape on the monitor kept, centred, and a
// picture of the area's own size and shape put back pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "picture_tool/fitting.h"
#include "pictures/drawing_area.h"
#include "platform/screen/video_mode.h"

namespace slpic {
namespace {

const PixelShape square{1, 1};
const PixelShape ega = monitor_pixel_shape(platform::mode_info(platform::VideoMode::ega));
const PixelShape cga = monitor_pixel_shape(platform::mode_info(platform::VideoMode::cga));

TEST(PictureFitting, MonitorPixelsHaveTheShapeOfTheirModes) {
    EXPECT_DOUBLE_EQ(ega.width / ega.height, 35.0 / 48.0);
    EXPECT_DOUBLE_EQ(cga.width / cga.height, 5.0 / 12.0);
}

TEST(PictureFitting, PlacesPicturesKeepingTheirShape) {
    struct Case {
        const char* name;
        int width, height;
        PixelShape pixels;
        int area_width, area_height;
        PixelShape area_pixels;
        Placement expected;
    };
    const Case cases[] = {
        // The EGA drawing area's own picture, its pixels said, fills it exactly.
        {"own size", 303, 173, ega, 303, 173, ega, {0, 0, 303, 173}},
        {"own size twice", 606, 346, ega, 303, 173, ega, {0, 0, 303, 173}},
        {"CGA own size", 303, 98, cga, 303, 98, cga, {0, 0, 303, 98}},
        // A square picture is as high as the area and square on the glass: 173 lines of
        // EGA pixels are 173 * 48 / 35 = 237 pixels across.
        {"square on EGA", 100, 100, square, 303, 173, ega, {33, 0, 237, 173}},
        {"square on CGA", 100, 100, square, 303, 98, cga, {34, 0, 235, 98}},
        // A wide picture is as wide as the area, centred from top to bottom.
        {"wide", 1920, 480, square, 303, 173, ega, {0, 59, 303, 55}},
        // A picture far smaller than the area is enlarged to fit.
        {"tiny", 4, 3, square, 303, 173, ega, {0, 3, 303, 166}},
        // Whatever its shape, at least a pixel.
        {"a line", 10000, 1, square, 303, 173, ega, {0, 86, 303, 1}},
        {"a pillar", 1, 10000, square, 303, 98, cga, {151, 0, 1, 98}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(place_in_area(c.width, c.height, c.pixels, c.area_width, c.area_height, c.area_pixels), c.expected)
            << c.name;
}

PngPicture picture_of(int width, int height, std::vector<std::uint8_t> rgb, PixelShape pixels = square) {
    PngPicture picture;
    picture.width_px = width;
    picture.height_px = height;
    picture.rgb = std::move(rgb);
    picture.pixel_width = pixels.width;
    picture.pixel_height = pixels.height;
    return picture;
}

TEST(PictureFitting, ResamplingToTheSameSizeKeepsEveryPixel) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < 5 * 4 * 3; ++i) rgb.push_back(static_cast<std::uint8_t>(i * 37));
    const ColourImage same = resample(picture_of(5, 4, rgb), 5, 4);
    ASSERT_EQ(same.rgb.size(), rgb.size());
    for (std::size_t i = 0; i < rgb.size(); ++i) EXPECT_EQ(same.rgb[i], rgb[i]) << i;
}

TEST(PictureFitting, ResamplingAveragesWhatEachPixelCovers) {
    // Four pixels across become two (pairs averaged), then three (thirds shared).
    const PngPicture row = picture_of(4, 1, {0, 0, 0, 100, 100, 100, 200, 200, 200, 40, 40, 40});
    const ColourImage halves = resample(row, 2, 1);
    EXPECT_FLOAT_EQ(halves.at(0, 0)[0], 50);
    EXPECT_FLOAT_EQ(halves.at(1, 0)[1], 120);
    const ColourImage thirds = resample(row, 3, 1);
    EXPECT_NEAR(thirds.at(0, 0)[2], (0 * 3 + 100 * 1) / 4.0, 1e-3);
    EXPECT_NEAR(thirds.at(1, 0)[2], (100 * 2 + 200 * 2) / 4.0, 1e-3);
    EXPECT_NEAR(thirds.at(2, 0)[2], (200 * 1 + 40 * 3) / 4.0, 1e-3);
    // Enlarged, every new pixel takes the old one it lies in.
    const ColourImage larger = resample(picture_of(1, 1, {9, 8, 7}), 3, 2);
    for (float value : larger.rgb) EXPECT_TRUE(value == 9 || value == 8 || value == 7);
}

TEST(PictureFitting, TheAreaAroundThePictureIsBlack) {
    const ColourImage area = fit_into_area(picture_of(1, 1, {255, 255, 255}), 9, 3, square);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(area.at(x, y)[0], x >= 3 && x < 6 ? 255 : 0) << x << "," << y;
}

}  // namespace
}  // namespace slpic
