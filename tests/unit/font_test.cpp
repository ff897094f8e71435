/*
 * Checks the glyph tables that glyph() returns for the 8x8 and 8x14 cell fonts. It tests the row
 * counts and which codes are blank, the exact shade and block patterns, a set of glyphs compared
 * row by row, and that no two codes look alike except where font_tables::may_share_a_glyph allows
 * it. It also checks that the arms of the box-drawing characters reach the cell edges at the
 * font's own line positions. A glyph is read as one byte per pixel row from the top, with bit 0x80
 * as the leftmost column, as the edge checks below read it.
 */
#include "platform/screen/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/screen/fonts/font_tables.h"

using namespace platform;

namespace {
// Copies the rows out of glyph()'s result into a vector, so that EXPECT_EQ can compare them with
// expected rows and so that they can serve as keys of a std::map.
std::vector<std::uint8_t> rows_of(CellFont font, std::uint8_t code) {
    const auto rows = glyph(font, code);
    return {rows.begin(), rows.end()};
}

// Cycles through pattern until height rows exist: {0x55, 0xAA} with height 8 gives that pair four
// times over. The pattern must not be empty, since its size is the divisor.
std::vector<std::uint8_t> repeated(std::vector<std::uint8_t> pattern, std::size_t height) {
    std::vector<std::uint8_t> rows;
    while (rows.size() < height) rows.push_back(pattern[rows.size() % pattern.size()]);
    return rows;
}
}  // namespace

TEST(Font, EveryCodeHasAGlyphInBothSizes) {
    for (CellFont font : {CellFont::font_8x8, CellFont::font_8x14}) {
        const int height = font_height_px(font);
        // Every code from 0 to 255 is checked, and ASSERT_EQ stops at the first glyph whose row
        // count differs from the font's height, naming that code.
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
        // With 14 rows, half is 7, so code 220 must have its top seven rows empty and code 223 its
        // top seven rows full; with 8 rows the split is four and four.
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
    // Each case names a font, a code and its full expected rows, top first, so the number of rows
    // must equal that font's height for the comparison to pass.
    const Case cases[] = {
        {CellFont::font_8x8, 'A', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
        {CellFont::font_8x14, 'A', {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00}},
        {CellFont::font_8x8, 1, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},  // the smiling face
        // The box-drawing corner that frames pictures: its lines run to the cell's edges.
        {CellFont::font_8x8, 218, {0x00, 0x00, 0x00, 0x00, 0x1F, 0x18, 0x18, 0x18}},
        // Glyphs drawn by the patch.
        {CellFont::font_8x8, 16, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},
        {CellFont::font_8x14, 240, {0x00, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x7E, 0x00, 0x00, 0x00, 0x00}},
        {CellFont::font_8x8, 30, {0x00, 0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x00, 0x00}},
        {CellFont::font_8x14, 30, {0x00, 0x00, 0x00, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0xFE, 0x00, 0x00, 0x00, 0x00}},
        // The double lines: two strokes beside the single line's columns, and the single
        // line's row with the row two above it.
        {CellFont::font_8x8, 186, {0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},
        {CellFont::font_8x14, 186, {0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},
        {CellFont::font_8x8, 205, {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}},
        {CellFont::font_8x14, 205, {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {CellFont::font_8x8, 201, {0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36}},
        {CellFont::font_8x14, 201, {0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},
        // The 8x8 console font shows another character at pi, unlike any code's own glyph.
        {CellFont::font_8x8, 227, {0x00, 0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},
    };
    // The message gives both the code and the font's height, since several codes are checked in
    // both sizes.
    for (const Case& c : cases) EXPECT_EQ(rows_of(c.font, c.code), c.rows) << int(c.code) << " at " << font_height_px(c.font);
}

TEST(Font, EveryCodeHasAGlyphOfItsOwn) {
    for (CellFont font : {CellFont::font_8x8, CellFont::font_8x14}) {
        std::map<std::vector<std::uint8_t>, int> first_code_of;
        // Code 0 is never put in the map, so only codes 1 to 255 are compared; the map keeps each
        // distinct glyph with the first code that showed it.
        for (int code = 1; code <= 255; ++code) {
            // emplace leaves the map unchanged when the rows are already a key, and first then
            // points at the earlier code, so may_share_a_glyph always gets the lower code first.
            const auto [first, new_glyph] = first_code_of.emplace(rows_of(font, static_cast<std::uint8_t>(code)), code);
            if (!new_glyph) {
                EXPECT_TRUE(font_tables::may_share_a_glyph(first->second, code))
                    << "codes " << first->second << " and " << code << " look the same at height " << font_height_px(font);
            }
        }
    }
}

// Box-drawing characters meet their neighbours without a seam: at each edge of the cell a
// glyph shows exactly the line its arm on that side has (none, single or double), at the
// columns and rows of the font's own single lines.
TEST(Font, BoxDrawingLinesMeetAtTheCellEdges) {
    enum Line { none, single, twin };  // twin: a double line
    // Which kind of line leaves the cell on each of its four sides for one code.
    struct Arms {
        std::uint8_t code;
        Line up, down, left, right;
    };
    // The arms of each character: up, down, left, right.
    const Arms box_drawing[] = {
        {179, single, single, none, none},     {180, single, single, single, none},   {181, single, single, twin, none},
        {182, twin, twin, single, none},       {183, none, twin, single, none},       {184, none, single, twin, none},
        {185, twin, twin, twin, none},         {186, twin, twin, none, none},         {187, none, twin, twin, none},
        {188, twin, none, twin, none},         {189, twin, none, single, none},       {190, single, none, twin, none},
        {191, none, single, single, none},     {192, single, none, none, single},     {193, single, none, single, single},
        {194, none, single, single, single},   {195, single, single, none, single},   {196, none, none, single, single},
        {197, single, single, single, single}, {198, single, single, none, twin},     {199, twin, twin, none, single},
        {200, twin, none, none, twin},         {201, none, twin, none, twin},         {202, twin, none, twin, twin},
        {203, none, twin, twin, twin},         {204, twin, twin, none, twin},         {205, none, none, twin, twin},
        {206, twin, twin, twin, twin},         {207, single, none, twin, twin},       {208, twin, none, single, single},
        {209, none, single, twin, twin},       {210, none, twin, single, single},     {211, twin, none, none, single},
        {212, single, none, none, twin},       {213, none, single, none, twin},       {214, none, twin, none, single},
        {215, twin, twin, single, single},     {216, single, single, twin, twin},     {217, single, none, single, none},
        {218, none, single, none, single},
    };
    for (CellFont font : {CellFont::font_8x8, CellFont::font_8x14}) {
        const auto vertical = rows_of(font, 179);
        const auto horizontal = rows_of(font, 196);
        const int height = font_height_px(font);
        // The single horizontal line's row is the first fully set row of code 196. ASSERT stops
        // here if there is none, since the edge checks below index with that row.
        const auto single_row = static_cast<int>(std::find(horizontal.begin(), horizontal.end(), 0xFF) - horizontal.begin());
        ASSERT_LT(single_row, height) << "no horizontal line at height " << height;
        // The top row of code 179 gives the columns of the single vertical line, which every
        // single up or down arm must match.
        const std::uint8_t single_columns = vertical.front();
        // A double vertical line is two strokes as wide as the single one with a pixel
        // between them: columns 2-3 and 5-6 around the single line's 3-4.
        const auto twin_columns = static_cast<std::uint8_t>(single_columns << 1 | single_columns >> 2);
        auto columns = [&](Line line) -> std::uint8_t { return line == none ? 0 : line == single ? single_columns : twin_columns; };
        // A left or right arm must set its edge pixel at the single line's row, and a double arm
        // must also set the row two above it. This relies on single_row being at least 2.
        auto rows = [&](Line line) {
            std::vector<bool> set(static_cast<std::size_t>(height), false);
            if (line != none) set[static_cast<std::size_t>(single_row)] = true;
            if (line == twin) set[static_cast<std::size_t>(single_row - 2)] = true;
            return set;
        };
        // Reads one pixel column down the glyph, using bit 0x80 for the left edge and 0x01 for the
        // right, and gives one flag per row to compare with rows().
        auto edge_column = [&](const std::vector<std::uint8_t>& glyph_rows, std::uint8_t bit) {
            std::vector<bool> set;
            for (std::uint8_t row : glyph_rows) set.push_back((row & bit) != 0);
            return set;
        };
        for (const Arms& box : box_drawing) {
            const auto glyph_rows = rows_of(font, box.code);
            const std::string where = "code " + std::to_string(box.code) + ", height " + std::to_string(height);
            // The edge rows must equal the arm's columns exactly, so a stray pixel fails the
            // check, and an arm marked none needs an empty edge row.
            EXPECT_EQ(glyph_rows.front(), columns(box.up)) << where << ", top edge";
            EXPECT_EQ(glyph_rows.back(), columns(box.down)) << where << ", bottom edge";
            EXPECT_EQ(edge_column(glyph_rows, 0x80), rows(box.left)) << where << ", left edge";
            EXPECT_EQ(edge_column(glyph_rows, 0x01), rows(box.right)) << where << ", right edge";
        }
    }
}
