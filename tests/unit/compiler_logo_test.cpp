/*
 * Checks both renderings of the logo: each row is logo_width characters wide, the last also ending
 * in " TM", and each rendering uses only its own set of character codes.
 */
#include "compiler/logo.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Gathers the distinct codes in the first width characters of each row, so the " TM" beyond the
// width is left out.
std::set<unsigned char> characters_of(const std::array<std::string, sloom::logo_rows>& rows, std::size_t width) {
    std::set<unsigned char> used;
    for (const std::string& row : rows)
        for (std::size_t i = 0; i < width && i < row.size(); ++i) used.insert(static_cast<unsigned char>(row[i]));
    return used;
}

}  // namespace

TEST(Logo, RenderingOneIsSixRowsOfHalfBlocksUnderscoresAndBackslashes) {
    const auto& rows = sloom::logo_rendering_one();
    for (int i = 0; i + 1 < sloom::logo_rows; ++i) EXPECT_EQ(rows[i].size(), sloom::logo_width) << i;
    EXPECT_EQ(rows.back(), rows.back().substr(0, sloom::logo_width) + " TM");
    const std::set<unsigned char> allowed{' ', '_', '\\', 220, 221};
    for (unsigned char c : characters_of(rows, sloom::logo_width)) EXPECT_TRUE(allowed.count(c)) << int(c);
}

TEST(Logo, RenderingTwoShadesEachRowAndBlanksTheFirst) {
    const auto& rows = sloom::logo_rendering_two();
    EXPECT_EQ(rows[0], std::string(sloom::logo_width, ' '));
    EXPECT_EQ(rows.back().substr(sloom::logo_width), " TM");
    // Row i is checked against shades[i - 1], so the third row may hold only blanks and 176.
    const unsigned char shades[] = {178, 177, 176, 177, 178};
    for (int i = 1; i < sloom::logo_rows; ++i) {
        const std::string row = rows[i].substr(0, sloom::logo_width);
        EXPECT_EQ(row.size(), sloom::logo_width);
        // {row} fills only the first element of the array; the other elements stay empty and add
        // no codes.
        const std::set<unsigned char> used = characters_of({row}, sloom::logo_width);
        const std::set<unsigned char> expected{' ', shades[i - 1]};
        EXPECT_EQ(used, expected) << i;
    }
}
