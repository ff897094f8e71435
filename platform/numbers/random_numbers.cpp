#include "platform/numbers/random_numbers.h"

#include <chrono>

namespace platform {

float RandomNumbers::next() {
    // 24 random bits fill a float's mantissa exactly, so the value can never round up to 1.
    constexpr float scale = 1.0F / static_cast<float>(1U << 24);
    return static_cast<float>(generator_() >> 8) * scale;
}

void RandomNumbers::seed_from_time_of_day() {
    if (fixed_) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    generator_.seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

void RandomNumbers::fix_seed(std::uint32_t seed) {
    generator_.seed(seed);
    fixed_ = true;
}

}  // namespace platform
