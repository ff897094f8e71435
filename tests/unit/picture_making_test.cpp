// Picture sets made from pictures: a set's own drawing area comes back pixel for pixel in
// every mode, a shape stays the same on the monitor, and around the drawing area the set
// is what the editor saves with nothing drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_tool/fitting.h"
#include "picture_tool/image_shapes.h"
#include "picture_tool/picture_making.h"
#include "picture_tool/png_output.h"
#include "picture_tool/screen_picture.h"
#include "pictures/drawing_area.h"
#include "pictures/picture_files.h"
#include "platform/screen/display.h"
#include "platform/screen/font.h"

namespace slpic {
namespace {

using pictures::PictureMode;

// The platform mode data for the video mode a picture mode is shown in.
const platform::ModeInfo& screen_of(PictureMode mode) { return platform::mode_info(pictures::video_mode_of(mode)); }

// `image` as a PNG reader would give it, its pixels the shape of `mode`'s.
PngPicture png_of(const platform::RgbImage& image, PictureMode mode) {
    // Pixel width and height are the inverses of pixels per unit, as a PNG written with the mode's
    // pixels per unit reads back.
    const PixelsPerUnit pixels = monitor_pixels_per_unit(screen_of(mode));
    PngPicture picture;
    picture.width_px = image.width_px;
    picture.height_px = image.height_px;
    picture.rgb = image.bytes;
    picture.pixel_width = 1.0 / pixels.across;
    picture.pixel_height = 1.0 / pixels.down;
    return picture;
}

platform::RgbImage drawing_area_of(const pictures::PictureSet& set) {
    // The whole screen is drawn from the set, and then the drawing area is cut from it.
    return cut_out(screen_picture(set), pictures::drawing_area_pixels(set.mode));
}

// Boxes of every attribute inside a frame, with the editor's first palette (and attribute 3
// changed, as the palette command does).
pictures::PictureSet drawn_set(PictureMode mode) {
    pictures::PictureSet set;
    set.mode = mode;
    // A character set has a frame row, eleven rows of 38 codes between frame characters, and a
    // closing frame row: thirteen rows in all.
    if (mode == PictureMode::character) {
        const std::string frame(pictures::character_picture_columns, static_cast<char>(pictures::frame_character));
        set.rows.push_back(frame);
        for (int row = 2; row <= 12; ++row) {
            std::string codes(1, static_cast<char>(pictures::frame_character));
            // (row * 38 + column) * 7 modulo 256 spreads the codes over many byte values.
            for (int column = 0; column < 38; ++column) codes += static_cast<char>((row * 38 + column) * 7 % 256);
            codes += static_cast<char>(pictures::frame_character);
            set.rows.push_back(codes);
        }
        set.rows.push_back(frame);
        return set;
    }
    platform::Display display(platform::Adapter::ega);
    display.set_mode(pictures::video_mode_of(mode));
    const pictures::PixelArea frame = pictures::frame_pixels(mode);
    // The frame is drawn in the frame attribute, then boxes in attributes 1 to 15 from x 357 to
    // 605, and a line in attribute 2, all to the right of x 335.
    display.box({frame.left, frame.top}, {frame.right, frame.bottom}, pictures::frame_attribute);
    for (int attribute = 1; attribute < 16; ++attribute)
        display.filled_box({340 + attribute * 17, 5 + attribute * 4}, {350 + attribute * 17, 60 + attribute * 2}, attribute);
    display.line({336, 2}, {638, frame.bottom - 1}, 2);
    // One buffer of the mode's image size, reused for each copy.
    std::vector<std::uint8_t> bytes(mode == PictureMode::ega ? pictures::ega_plane_image_bytes : pictures::cga_image_bytes);
    if (mode == PictureMode::cga) {
        display.copy_out(pictures::cga_segment, 0, bytes);
        set.cga_image = bytes;
        return set;
    }
    for (std::uint8_t plane = 0; plane < 4; ++plane) {
        // EGA keeps four planes; the read map picks which one copy_out reads, so it is set before
        // each copy.
        display.set_read_map(plane);
        display.copy_out(pictures::ega_segment, 0, bytes);
        set.planes[plane] = bytes;
    }
    // Index i holds attribute i + 1, so attribute 3 is set to 42 and attribute 8 holds 0.
    set.palette = {1, 2, 42, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15};
    return set;
}

TEST(PictureMaking, ADrawingAreaComesBackPixelForPixel) {
    for (const PictureMode mode : {PictureMode::ega, PictureMode::cga, PictureMode::character}) {
        const platform::RgbImage area = drawing_area_of(drawn_set(mode));
        // The area's pixels must come back exactly under both ditherings.
        for (const Dithering dithering : {Dithering::none, Dithering::floyd_steinberg}) {
            const pictures::PictureSet made = make_picture_set(png_of(area, mode), mode, dithering);
            EXPECT_EQ(drawing_area_of(made).bytes, area.bytes) << pictures::mode_letter(mode);
        }
    }
}

TEST(PictureMaking, ACharacterPicturesOwnCharactersComeBack) {
    const pictures::PictureSet drawn = drawn_set(PictureMode::character);
    const pictures::PictureSet made =
        make_picture_set(png_of(drawing_area_of(drawn), PictureMode::character), PictureMode::character, Dithering::none);
    // Of codes that look alike (the blanks 0, 32 and 255, and any the font draws alike) the
    // blank, the shades or the lowest code comes back.
    ASSERT_EQ(made.rows.size(), drawn.rows.size());
    // A code's look is its 8 by 14 glyph rows, copied into a vector so two looks compare as a
    // whole.
    const auto looks = [](char code) {
        const auto rows = platform::glyph(platform::CellFont::font_8x14, static_cast<std::uint8_t>(code));
        return std::vector<std::uint8_t>(rows.begin(), rows.end());
    };
    int same = 0;
    for (std::size_t row = 0; row < made.rows.size(); ++row) {
        for (std::size_t column = 0; column < made.rows[row].size(); ++column) {
            const char code = drawn.rows[row][column];
            // Codes must look alike, and the cells where the very same code comes back are
            // counted.
            EXPECT_EQ(looks(made.rows[row][column]), looks(code)) << row << "," << column;
            same += made.rows[row][column] == code;
        }
    }
    // More than three quarters of the 13 * 40 = 520 cells, that is over 390, must keep their code.
    EXPECT_GT(same, 13 * 40 * 3 / 4);
}

TEST(PictureMaking, AroundTheDrawingAreaIsAFreshPicture) {
    // A 30 by 20 white picture whose pixel sizes are not set.
    const std::vector<std::uint8_t> white(30 * 20 * 3, 255);
    PngPicture picture;
    picture.width_px = 30;
    picture.height_px = 20;
    picture.rgb = white;
    for (const PictureMode mode : {PictureMode::ega, PictureMode::cga, PictureMode::character}) {
        const pictures::PictureSet made = make_picture_set(picture, mode, Dithering::none);
        const platform::RgbImage shown = screen_picture(made);
        // The reference is a set made from a single black pixel, the fresh picture that the last
        // lines check.
        const platform::RgbImage fresh = screen_picture(make_picture_set(PngPicture{1, 1, {0, 0, 0}}, mode, Dithering::none));
        const pictures::PixelArea area = pictures::drawing_area_pixels(mode);
        for (int y = 0; y < shown.height_px; ++y)
            for (int x = 0; x < shown.width_px; ++x)
                if (!area.contains(x, y)) {
                    ASSERT_EQ(shown.at(x, y), fresh.at(x, y)) << pictures::mode_letter(mode) << " " << x << "," << y;
                }
        if (mode == PictureMode::ega) {
            EXPECT_EQ(made.palette.back(), 15) << "attribute 15 shows the frame's colour";
            EXPECT_EQ(made.planes[0].size(), pictures::ega_plane_image_bytes);
        }
    }
    // The fresh picture: the frame alone, black inside.
    const pictures::PictureSet fresh = make_picture_set(PngPicture{1, 1, {0, 0, 0}}, PictureMode::ega, Dithering::none);
    // The fresh palette holds each attribute's own number, with 0 for attribute 8.
    EXPECT_EQ(fresh.palette, (std::array<int, 15>{1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15}));
    const pictures::PictureSet characters = make_picture_set(PngPicture{1, 1, {0, 0, 0}}, PictureMode::character, Dithering::none);
    // Row 1 holds 38 blanks between its two end codes, with nothing drawn.
    EXPECT_EQ(characters.rows[1], "\xB1" + std::string(38, ' ') + "\xB1");
}

TEST(PictureMaking, ASquareStaysSquareOnTheMonitor) {
    // A red square on blue, in a picture of square pixels twice as wide as high.
    PngPicture picture;
    picture.width_px = 200;
    picture.height_px = 100;
    // Pixels are appended row by row as RGB triples, red inside x 75 to 124 and y 25 to 74.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= 75 && x < 125 && y >= 25 && y < 75;
            picture.rgb.insert(picture.rgb.end(), {static_cast<std::uint8_t>(inside ? 255 : 0), 0, static_cast<std::uint8_t>(inside ? 0 : 255)});
        }
    const platform::RgbImage shown = screen_picture(make_picture_set(picture, PictureMode::ega, Dithering::none));
    const pictures::PixelArea area = pictures::drawing_area_pixels(PictureMode::ega);
    int left = shown.width_px, right = -1, top = shown.height_px, bottom = -1;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) {
            // Only pixels shown exactly red count toward the square's bounds.
            if (shown.at(x, y) != platform::Rgb{255, 0, 0}) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // At least one red pixel must have been found; otherwise right would still be -1.
    ASSERT_GE(right, left);
    const PixelShape pixel = monitor_pixel_shape(screen_of(PictureMode::ega));
    // The ratio is width in pixels times pixel width over height in lines times pixel height.
    // Fitted as wide as the 303 by 173 EGA area, the square spans about 76 pixels by 55 lines,
    // giving 76 * 35 against 55 * 48, which is 2660 against 2640.
    EXPECT_NEAR((right - left + 1) * pixel.width / ((bottom - top + 1) * pixel.height), 1.0, 0.02);
}

}  // namespace
}  // namespace slpic
