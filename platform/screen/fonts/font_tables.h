#pragma once
// The glyph tables that the build makes with make_font_table: code page 437 at 8x8 and
// 8x14, one byte a pixel row, the leftmost pixel in the top bit.
#include <cstdint>

namespace platform::font_tables {

inline constexpr int codes = 256;
extern const std::uint8_t glyphs_8x8[codes][8];
extern const std::uint8_t glyphs_8x14[codes][14];

}  // namespace platform::font_tables
