#pragma once
// The two fonts of code page 437 (8x8 for CGA, 8x14 for EGA and text), made at build time
// from the packaged VGA console fonts and a small patch (platform/screen/fonts/).
#include <cstdint>
#include <span>

#include "platform/screen/video_mode.h"

namespace platform {

inline constexpr int glyph_width_px = 8;

// The glyph of `code`: one byte a pixel row, top row first, the leftmost pixel in the top
// bit. Code 0 is blank. The bytes live as long as the program.
std::span<const std::uint8_t> glyph(CellFont font, std::uint8_t code);

}  // namespace platform
