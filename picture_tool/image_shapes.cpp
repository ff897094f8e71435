/*
 * Reshapes 3-byte RGB screen pictures for export: cut_out copies a rectangle, with_square_pixels
 * repeats whole lines to reach a monitor's proportions, and enlarged turns each pixel into a
 * block. Each sizes a new image with resize and fills it row by row.
 */
#include "picture_tool/image_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "picture_tool/fitting.h"

namespace slpic {

namespace {

constexpr std::size_t pixel_bytes = 3;

const std::uint8_t* row_of(const platform::RgbImage& image, int y) {
    return image.bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width_px) * pixel_bytes;
}

std::uint8_t* row_of(platform::RgbImage& image, int y) {
    return image.bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width_px) * pixel_bytes;
}

}  // namespace

platform::RgbImage cut_out(const platform::RgbImage& image, const pictures::PixelArea& area) {
    platform::RgbImage part;
    part.resize(area.width_px(), area.height_px());
    for (int y = 0; y < part.height_px; ++y)
        std::memcpy(row_of(part, y), row_of(image, area.top + y) + static_cast<std::size_t>(area.left) * pixel_bytes,
                    static_cast<std::size_t>(part.width_px) * pixel_bytes);
    return part;
}

platform::RgbImage with_square_pixels(const platform::RgbImage& image, const platform::ModeInfo& mode) {
    const PixelShape pixel = monitor_pixel_shape(mode);
    // Lines for a picture as tall on the glass as it is wide: 350 EGA lines give 350 x (3/350) /
    // (4/640) = 480.
    const int height = std::max(1, static_cast<int>(std::lround(image.height_px * pixel.height / pixel.width)));
    platform::RgbImage square;
    square.resize(image.width_px, height);
    for (int y = 0; y < height; ++y) {
        // The line under the middle of the new one.
        const int from = std::min(image.height_px - 1, static_cast<int>((y + 0.5) * image.height_px / height));
        std::memcpy(row_of(square, y), row_of(image, from), static_cast<std::size_t>(image.width_px) * pixel_bytes);
    }
    return square;
}

platform::RgbImage enlarged(const platform::RgbImage& image, int scale) {
    platform::RgbImage large;
    large.resize(image.width_px * scale, image.height_px * scale);
    for (int y = 0; y < large.height_px; ++y) {
        // Integer division sends each run of `scale` lines, and below of `scale` pixels, back to
        // one source line or pixel.
        const std::uint8_t* from = row_of(image, y / scale);
        std::uint8_t* to = row_of(large, y);
        for (int x = 0; x < large.width_px; ++x)
            std::memcpy(to + static_cast<std::size_t>(x) * pixel_bytes, from + static_cast<std::size_t>(x / scale) * pixel_bytes,
                        pixel_bytes);
    }
    return large;
}

}  // namespace slpic
