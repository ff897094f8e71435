#pragma once
// A picture as slpic works on it between reading and choosing colours: red, green and blue
// as numbers from 0 to 255 that may lie between the byte values (after averaging) and may
// stray beyond them (while errors are spread by dithering).
#include <cstddef>
#include <vector>

namespace slpic {

struct ColourImage {
    int width_px = 0;
    int height_px = 0;
    std::vector<float> rgb;  // three a pixel, rows top to bottom

    ColourImage() = default;
    // Black all over.
    ColourImage(int width, int height)
        : width_px(width), height_px(height), rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {}

    float* at(int x, int y) {
        return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_px) + static_cast<std::size_t>(x)) * 3;
    }
    const float* at(int x, int y) const {
        return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_px) + static_cast<std::size_t>(x)) * 3;
    }
};

}  // namespace slpic
