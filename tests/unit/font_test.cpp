#include "platform/screen/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {
std::vector<std::uint8_t> rows_of(CellFont font, std::uint8_t code) {
    const auto rows = glyph(font, code);
    return {rows.begin(), rows.end()};
}

std::vector<std::uint8_t> repeated(std::vector<std::uint8_t> pattern, std::size_t height) {
    std::vector<std::uint8_t> rows;
    while (rows.size() < height) rows.push_back(pattern[rows.size() % pattern.size()]);
    return rows;
}
}  // namespace

TEST(Font, EveryCodeHasAGlyphInBothSizes) {
    for (CellFont font : {CellFont::font_8x8, CellFont::font_8x14}) {
        const int height = font_height_px(font);
        for (int code = 0; code <= 255; ++code) {
            const auto rows = glyph(font, static_cast<std::uint8_t>(code));
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(height)) << code;
            const bool blank = std::all_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row == 0; });
            // Code 0, the blank and the no-break blank (255) show nothing; all others do.
            EXPECT_EQ(blank, code == 0 || code == 32 || code == 255) << "code " << code << ", height " << height;
        }
    }
}

TEST(Font, ShadesAndBlocksAreExactPatterns) {
    for (CellFont font : {CellFont::font_8x8, CellFont::font_8x14}) {
        const auto height = static_cast<std::size_t>(font_height_px(font));
        const std::size_t half = height / 2;
        const bool small = font == CellFont::font_8x8;
        EXPECT_EQ(rows_of(font, 176), repeated(small ? std::vector<std::uint8_t>{0x22, 0x88} : std::vector<std::uint8_t>{0x11, 0x44}, height));
        EXPECT_EQ(rows_of(font, 177), repeated({0x55, 0xAA}, height));
        EXPECT_EQ(rows_of(font, 178), repeated(small ? std::vector<std::uint8_t>{0x77, 0xDD} : std::vector<std::uint8_t>{0xDD, 0x77}, height));
        EXPECT_EQ(rows_of(font, 219), repeated({0xFF}, height));
        std::vector<std::uint8_t> lower(height, 0xFF);
        std::fill_n(lower.begin(), half, 0x00);
        EXPECT_EQ(rows_of(font, 220), lower);
        EXPECT_EQ(rows_of(font, 221), repeated({0xF0}, height));
        EXPECT_EQ(rows_of(font, 222), repeated({0x0F}, height));
        std::vector<std::uint8_t> upper(height, 0x00);
        std::fill_n(upper.begin(), half, 0xFF);
        EXPECT_EQ(rows_of(font, 223), upper);
    }
}

TEST(Font, GlyphsLookAsOnThePc) {
    struct Case {
        CellFont font;
        std::uint8_t code;
        std::vector<std::uint8_t> rows;
    };
    const Case cases[] = {
        {CellFont::font_8x8, 'A', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
        {CellFont::font_8x14, 'A', {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00}},
        {CellFont::font_8x8, 1, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},  // the smiling face
        // The box-drawing corner that frames pictures: its lines run to the cell's edges.
        {CellFont::font_8x8, 218, {0x00, 0x00, 0x00, 0x00, 0x1F, 0x18, 0x18, 0x18}},
        // Glyphs drawn by the patch.
        {CellFont::font_8x8, 16, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},
        {CellFont::font_8x14, 240, {0x00, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows_of(c.font, c.code), c.rows) << int(c.code) << " at " << font_height_px(c.font);
}
