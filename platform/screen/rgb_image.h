#pragma once
// A picture of the screen in 24-bit colour, as the faces and the picture dumps take it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/screen/palette.h"

namespace platform {

struct RgbImage {
    int width_px = 0;
    int height_px = 0;
    std::vector<std::uint8_t> bytes;  // red, green, blue per pixel, rows top to bottom, no padding

    void resize(int width, int height) {
        width_px = width;
        height_px = height;
        bytes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    }
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_px) + static_cast<std::size_t>(x)) * 3;
        return Rgb{bytes[i], bytes[i + 1], bytes[i + 2]};
    }
};

}  // namespace platform
