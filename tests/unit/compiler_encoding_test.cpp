/*
 * Checks sloom::encode and encode_onto. Every code is lowered by one, so code 0 has no encoded
 * form and raises an illegal function call, and a failed encode_onto leaves its target as it was.
 */
#include "compiler/encoding.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"

TEST(Encoding, LowersEveryCodeByTheOffset) {
    const std::string encoded = sloom::encode(std::string("AZ a\r\x01\xff", 7));
    ASSERT_EQ(encoded.size(), 7u);
    // The offset is one: 0x01 becomes 0 and 0xff becomes 0xfe.
    const int expected[] = {'A' - 1, 'Z' - 1, ' ' - 1, 'a' - 1, '\r' - 1, 0, 0xfe};
    for (std::size_t i = 0; i < encoded.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(encoded[i]), expected[i]) << i;
    EXPECT_EQ(sloom::encode(""), "");
}

TEST(Encoding, ACharacterBelowTheOffsetIsAnIllegalFunctionCall) {
    try {
        sloom::encode(std::string("AB\0C", 4));
        FAIL() << "code 0 has no encoded form";
    } catch (const platform::RunTimeError& error) {
        EXPECT_EQ(error.number, platform::error_numbers::illegal_function_call);
    }
}

// Long texts are encoded many characters at a time: a code 0 anywhere among them is found,
// and the text encoded onto is left as it was.
TEST(Encoding, EncodingOntoATextAppendsOrLeavesItAsItWas) {
    std::string encoded = "KEPT";
    const std::string long_line(70, 'B');
    sloom::encode_onto(encoded, long_line);
    EXPECT_EQ(encoded, "KEPT" + std::string(70, 'A'));

    // The code 0 is placed at the start, on either side of 16, in the middle and at the last
    // character.
    for (std::size_t position : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{33}, std::size_t{69}}) {
        std::string with_zero = long_line;
        with_zero[position] = '\0';
        std::string target = "KEPT";
        try {
            sloom::encode_onto(target, with_zero);
            ADD_FAILURE() << "code 0 at " << position << " was encoded";
        } catch (const platform::RunTimeError& error) {
            EXPECT_EQ(error.number, platform::error_numbers::illegal_function_call);
        }
        // The target is checked after the throw, so a partial append would show here.
        EXPECT_EQ(target, "KEPT") << position;
    }
}
