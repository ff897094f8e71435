// What an export makes of a screen's picture: a part of it, square pixels, larger pixels,
// and a PNG that says the shape of its pixels and reads back as it was written.
#include <gtest/gtest.h>

#include <string>

#include "picture_tool/fitting.h"
#include "picture_tool/image_shapes.h"
#include "picture_tool/png_output.h"
#include "picture_tool/png_reader.h"
#include "temp_folder.h"

namespace slpic {
namespace {

const platform::ModeInfo& ega = platform::mode_info(platform::VideoMode::ega);
const platform::ModeInfo& cga = platform::mode_info(platform::VideoMode::cga);

// Every pixel a colour of its own place.
platform::RgbImage numbered(int width, int height) {
    platform::RgbImage image;
    image.resize(width, height);
    // Each byte is 2 or 3 above the one before, modulo 256, so neighbouring bytes never match and
    // a misplaced copy shows.
    for (std::size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = static_cast<std::uint8_t>(i * 7 / 3);
    return image;
}

TEST(PictureExport, CutsOutAnArea) {
    const platform::RgbImage image = numbered(10, 6);
    // Right and bottom are included: columns 2 to 5 and rows 1 to 3 give 4 by 3.
    const platform::RgbImage part = cut_out(image, pictures::PixelArea{2, 1, 5, 3});
    ASSERT_EQ(part.width_px, 4);
    ASSERT_EQ(part.height_px, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(part.at(x, y), image.at(x + 2, y + 1));
}

TEST(PictureExport, SquarePixelsGiveTheMonitorsShape) {
    const struct {
        const platform::ModeInfo& mode;
        int height;
        int square_height;
    } cases[] = {{ega, 350, 480}, {cga, 200, 480}, {ega, 173, 237}, {cga, 98, 235}, {ega, 1, 1}};
    for (const auto& c : cases) {
        const platform::RgbImage image = numbered(3, c.height);
        const platform::RgbImage square = with_square_pixels(image, c.mode);
        EXPECT_EQ(square.width_px, 3);
        EXPECT_EQ(square.height_px, c.square_height) << c.height;
        // Lines are repeated in order, each at least once.
        int from = 0;
        // Each output line is searched for from the last match onward, so output lines must follow
        // source order, and the walk must end on the last source line.
        for (int y = 0; y < square.height_px; ++y) {
            while (from < image.height_px && square.at(0, y) != image.at(0, from)) ++from;
            ASSERT_LT(from, image.height_px) << "line " << y;
        }
        EXPECT_EQ(from, image.height_px - 1);
    }
}

TEST(PictureExport, EnlargesEveryPixel) {
    const platform::RgbImage image = numbered(3, 2);
    // Factor 3 turns 3 by 2 into 9 by 6.
    const platform::RgbImage large = enlarged(image, 3);
    ASSERT_EQ(large.width_px, 9);
    ASSERT_EQ(large.height_px, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(large.at(x, y), image.at(x / 3, y / 3));
}

TEST(PictureExport, PngSaysItsPixelsShapeAndReadsBackTheSame) {
    EXPECT_EQ(monitor_pixels_per_unit(ega), (PixelsPerUnit{48, 35}));
    // These are pixels per unit across and down: CGA's 12 by 5 means a pixel 1/12 wide and 1/5
    // high, the 5:12 shape.
    EXPECT_EQ(monitor_pixels_per_unit(cga), (PixelsPerUnit{12, 5}));
    const platform::RgbImage image = numbered(7, 5);
    const std::string file = png_bytes(image, monitor_pixels_per_unit(cga));
    const PngPicture picture = read_png({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    EXPECT_EQ(picture.rgb, image.bytes);
    const PixelShape shape = monitor_pixel_shape(cga);
    // The pixel size read back keeps the mode's width-to-height ratio; with no pixels per unit
    // given, the pixels read back square.
    EXPECT_DOUBLE_EQ(picture.pixel_width / picture.pixel_height, shape.width / shape.height);
    const std::string square = png_bytes(image, std::nullopt);
    const PngPicture plain = read_png({reinterpret_cast<const std::uint8_t*>(square.data()), square.size()});
    EXPECT_EQ(plain.pixel_width, plain.pixel_height);
}

TEST(PictureExport, AFileIsReplacedOnlyWhenAsked) {
    test_support::TempFolder folder;
    const auto path = folder.path() / "picture.png";
    // Without the replace flag, an existing file is left as it was and `exists` is reported.
    EXPECT_EQ(write_file_whole(path, "first", false), PngOutcome::written);
    EXPECT_EQ(write_file_whole(path, "second", false), PngOutcome::exists);
    EXPECT_EQ(folder.read("picture.png"), "first");
    EXPECT_EQ(write_file_whole(path, "third", true), PngOutcome::written);
    EXPECT_EQ(folder.read("picture.png"), "third");
    // Writing into a folder that does not exist throws; error_number_of catches the error and
    // gives its number.
    EXPECT_EQ(test_support::error_number_of([&] { write_file_whole(folder.path() / "none" / "x.png", "x", true); }), 76);
    // No .partial file is left beside the picture after these writes.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "picture.png.partial"));
}

}  // namespace
}  // namespace slpic
