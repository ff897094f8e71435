/*
 * Checks the number helpers: half-to-even rounding, turning a float into a whole count with a
 * fallback, the single-precision print form, right-aligned counters, and reading a leading decimal
 * from text, whose whole-number path must match std::strtof bit for bit.
 */
#include "platform/numbers/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

using namespace platform;

TEST(Numbers, RoundsHalvesToEven) {
    const std::pair<float, float> cases[] = {
        {2.5f, 2.f}, {3.5f, 4.f}, {0.5f, 0.f}, {1.5f, 2.f}, {-2.5f, -2.f}, {2.4f, 2.f}, {2.6f, 3.f}, {0.4f, 0.f},
    };
    // Ties go to the even neighbour on both sides of zero, so -2.5 gives -2, not -3.
    for (auto [value, expected] : cases) EXPECT_EQ(round_half_even(value), expected) << value;
}

TEST(Numbers, WholeInRangeRejectsWhatCannotBeACount) {
    EXPECT_EQ(whole_in_range(3.5f, 1, 100, -1), 4);
    // 0.5 rounds half to even to 0, which is below 1, so the last argument -1 comes back, as it
    // does for infinity, NaN and 1e30.
    EXPECT_EQ(whole_in_range(0.5f, 1, 100, -1), -1);
    EXPECT_EQ(whole_in_range(std::numeric_limits<float>::infinity(), 1, 100, -1), -1);
    EXPECT_EQ(whole_in_range(1e30f, 1, 100, -1), -1);
    EXPECT_EQ(whole_in_range(std::numeric_limits<float>::quiet_NaN(), 1, 100, -1), -1);
}

TEST(Numbers, NumberFormIsThatOfASinglePrecisionPrint) {
    // A space or a minus comes first and a space follows. A zero before the point is dropped. At
    // most seven significant digits print, so 12345678 becomes 1.234568E+07 while 9999999 stays
    // whole. -0 prints as 0.
    const std::pair<float, const char*> cases[] = {
        {501.f, " 501 "},
        {0.f, " 0 "},
        {-3.f, "-3 "},
        {0.5f, " .5 "},
        {-0.25f, "-.25 "},
        {1.5f, " 1.5 "},
        {0.1f, " .1 "},
        {9999999.f, " 9999999 "},
        {1e7f, " 1E+07 "},
        {12345678.f, " 1.234568E+07 "},
        {1e-7f, " .0000001 "},
        {1e-8f, " 1E-08 "},
        {1.234e-5f, " 1.234E-05 "},
        {0.00123f, " .00123 "},
        {1234567.5f, " 1234568 "},
        {3.14159265f, " 3.141593 "},
        {-1e20f, "-1E+20 "},
        {-0.f, " 0 "},
        {-9999999.f, "-9999999 "},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(number_form(value), expected) << value;
    EXPECT_EQ(number_form_bare(12.f), " 12");
}

TEST(Numbers, RightAlignedCounters) {
    EXPECT_EQ(right_aligned(7, 5), "    7");
    EXPECT_EQ(right_aligned(12345, 5), "12345");
    EXPECT_EQ(right_aligned(123456, 5), "123456");  // never cut
    EXPECT_EQ(right_aligned(42, 4), "  42");
}

TEST(Numbers, DecimalReading) {
    const std::pair<const char*, float> cases[] = {
        {"12", 12.f},       {"  12", 12.f},    {"-1", -1.f},      {"+4", 4.f},     {"2.5", 2.5f},
        {".5", 0.5f},       {"1E3", 1000.f},   {"1e-2", 0.01f},   {"7TH STREET", 7.f},
        {"KITCHEN", 0.f},   {"", 0.f},         {"-", 0.f},        {".", 0.f},      {"12E", 12.f},
        {"3,4", 3.f},       {"1D2", 100.f},    {"inf", 0.f},      {"0x10", 0.f},
    };
    // Reading skips leading spaces and stops at the first character that cannot continue the
    // number: "3,4" is 3 and "0x10" is 0. A bare sign or point reads 0, a dangling E is dropped,
    // and D works as E does.
    for (auto [text, expected] : cases) EXPECT_FLOAT_EQ(read_decimal(text), expected) << text;
    // Too large an exponent gives the largest float, not infinity.
    EXPECT_EQ(read_decimal("1E99"), std::numeric_limits<float>::max());
    EXPECT_EQ(decimal_length("12 ABC"), 2u);
    EXPECT_EQ(decimal_length("ABC"), 0u);
    EXPECT_EQ(decimal_length("1.5E+3X"), 6u);
}

// Whole numbers take a shorter way than other numbers: they must read to the very same
// value, the sign of a zero included.
TEST(Numbers, WholeNumbersReadAsTheGeneralReadingDoes) {
    const char* const cases[] = {"0",        "-0",        "+0",       "7",        "0000001",   "9999999",
                                 "-9999999", "16777217",  "99999999", "00000000000000001", "-00000007",
                                 "1234567X", "+1234567,", "12.",      "12.0"};
    for (const char* text : cases) {
        const float general = std::strtof(std::string(text, decimal_length(text)).c_str(), nullptr);
        // Bit patterns are compared because EXPECT_EQ treats -0 and +0 as equal; "16777217" also
        // checks that a value past 2^24 rounds as strtof rounds it.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read_decimal(text)), std::bit_cast<std::uint32_t>(general)) << text;
    }
}
