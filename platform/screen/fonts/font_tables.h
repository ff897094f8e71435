#pragma once
// The glyph tables that the build makes with make_font_table: code page 437 at 8x8 and
// 8x14, one byte a pixel row, the leftmost pixel in the top bit.
#include <cstdint>

namespace platform::font_tables {

inline constexpr int codes = 256;
extern const std::uint8_t glyphs_8x8[codes][8];
extern const std::uint8_t glyphs_8x14[codes][14];

// A PC shows each code with a glyph of its own; only these codes share one, as they did
// there: the blank and the no-break blank. Two other codes that look the same mean that a
// console font stood a look-alike in for a glyph it lacks (a single line for a double one).
struct SameGlyph {
    std::uint8_t code;
    std::uint8_t other_code;
};
inline constexpr SameGlyph codes_sharing_a_glyph[] = {{32, 255}};

constexpr bool may_share_a_glyph(int code, int other_code) {
    for (const SameGlyph& same : codes_sharing_a_glyph)
        if ((same.code == code && same.other_code == other_code) || (same.code == other_code && same.other_code == code))
            return true;
    return false;
}

}  // namespace platform::font_tables
