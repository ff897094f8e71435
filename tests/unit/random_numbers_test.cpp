// The PC's pseudo-random numbers: always in [0, 1), repeatable once the seed is fixed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/numbers/random_numbers.h"

namespace platform {
namespace {

// Draws `count` values in order from wherever the generator stands, so two generators in the same
// state give equal vectors.
std::vector<float> first_numbers(RandomNumbers& random, int count) {
    std::vector<float> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(random.next());
    return numbers;
}

// 100,000 draws from one seed must all fall in the half-open range [0, 1).
TEST(RandomNumbersTest, StayAtLeastZeroAndBelowOne) {
    RandomNumbers random;
    random.fix_seed(7);
    for (float value : first_numbers(random, 100000)) {
        ASSERT_GE(value, 0.0F);
        ASSERT_LT(value, 1.0F);
    }
}

// seed_from_time_of_day must leave a fixed seed in place: the second generator's first 20 values
// match the first generator's, which was never reseeded.
TEST(RandomNumbersTest, AFixedSeedIsKeptWhenTheProgramSeedsFromTheTimeOfDay) {
    RandomNumbers first;
    RandomNumbers second;
    first.fix_seed(42);
    second.fix_seed(42);
    second.seed_from_time_of_day();
    EXPECT_EQ(first_numbers(first, 20), first_numbers(second, 20));
}

// Seeds 1 and 2 must differ somewhere in their first five values.
TEST(RandomNumbersTest, DifferentSeedsGiveDifferentNumbers) {
    RandomNumbers first;
    RandomNumbers second;
    first.fix_seed(1);
    second.fix_seed(2);
    EXPECT_NE(first_numbers(first, 5), first_numbers(second, 5));
}

}  // namespace
}  // namespace platform
