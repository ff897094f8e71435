#include "compiler/line_count.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/numbers/numbers.h"

// The shown count is counted up digit by digit; it must read as the count printed anew
// would, through every carry and past the width.
TEST(LineCount, ReadsAsTheCountPrintedRightAligned) {
    sloom::LineCount text;
    EXPECT_EQ(text.shown(5), "    0");
    for (long count = 1; count <= 1'000'001; ++count) {
        text.count_up();
        ASSERT_EQ(text.shown(5), platform::right_aligned(count, 5)) << count;
        ASSERT_EQ(text.value(), count);
    }
    EXPECT_EQ(text.shown(3), "1000001");
    EXPECT_EQ(text.shown(9), "  1000001");
}
