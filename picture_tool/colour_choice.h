#pragma once
// Choosing the EGA colour values that serve a picture best, and how far apart two colours
// are. The 64 EGA colours are the corners of a cube: each of red, green and blue at 0,
// 0x55, 0xAA or 0xFF.
#include <array>
#include <span>
#include <vector>

#include "picture_tool/colour_image.h"

namespace slpic {

using Colour = std::array<float, 3>;

// How different two colours look, as a sum of squares in which green counts most and blue
// least, as the eye sees them.
float colour_distance(const float* a, const Colour& b);

// The colour an EGA colour value (0-63) shows.
Colour ega_colour(int value);

// Up to `count` EGA colour values that, together with the `fixed` ones (which are always
// there), show `image` with the smallest total difference when each pixel takes the
// nearest of them. Fewer when fewer serve: a picture drawn in five EGA colours gets those
// five. In ascending order.
std::vector<int> choose_ega_colours(const ColourImage& image, std::span<const int> fixed, int count);

}  // namespace slpic
