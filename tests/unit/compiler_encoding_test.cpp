#include "compiler/encoding.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"

TEST(Encoding, LowersEveryCodeByTheOffset) {
    const std::string encoded = sloom::encode(std::string("AZ a\r\x01\xff", 7));
    ASSERT_EQ(encoded.size(), 7u);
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
