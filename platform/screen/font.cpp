/*
 * Hands out the rows of a code's glyph from the built tables; any font other than 8x8 gets 8x14.
 */
#include "platform/screen/font.h"

#include "platform/screen/fonts/font_tables.h"

namespace platform {

std::span<const std::uint8_t> glyph(CellFont font, std::uint8_t code) {
    if (font == CellFont::font_8x8) return font_tables::glyphs_8x8[code];
    return font_tables::glyphs_8x14[code];
}

}  // namespace platform
