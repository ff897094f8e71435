#pragma once
// Turning a picture into the few colours a screen has: each pixel the nearest of them, or,
// with Floyd-Steinberg dithering, the nearest after the differences left by the pixels
// before it have been passed on (7/16 to the right, 3/16 down and left, 5/16 down, 1/16
// down and right), so that areas keep their average colour.
#include <cstdint>
#include <span>
#include <vector>

#include "picture_tool/colour_choice.h"
#include "picture_tool/colour_image.h"

namespace slpic {

enum class Dithering { none, floyd_steinberg };

// The index in `colours` of each pixel, rows top to bottom. Of equally near colours the
// first is taken.
std::vector<std::uint8_t> map_to_colours(const ColourImage& image, std::span<const Colour> colours, Dithering dithering);

// The picture in shades of grey: each pixel's luma (0.299 red, 0.587 green, 0.114 blue) in
// all three of its values.
ColourImage grey_of(const ColourImage& image);

}  // namespace slpic
