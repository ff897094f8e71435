#pragma once
// The pseudo-random numbers of the emulated PC: values in [0, 1), seeded by the program
// from the time of day, or fixed for the whole run by the launcher (--seed=N) so that a
// test sees the same numbers every time.
#include <cstdint>
#include <random>

namespace platform {

class RandomNumbers {
public:
    // The next number, at least 0 and below 1.
    float next();
    // Seeds from the time of day, as programs of the time did at start-up; does nothing
    // when the run's seed is fixed.
    void seed_from_time_of_day();
    // Fixes the seed for the whole run.
    void fix_seed(std::uint32_t seed);

private:
    std::mt19937 generator_{0};
    bool fixed_ = false;
};

}  // namespace platform
