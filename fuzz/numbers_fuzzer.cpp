// The decimal reading of typed answers and data items, and the number form of what it reads.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/numbers/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const float value = platform::read_decimal(text);
    if (platform::decimal_length(text) > size) std::abort();
    const std::string form = platform::number_form(value);
    // The number form reads back as the value it shows, to its seven digits.
    if (std::isfinite(value) && value != 0.0f) {
        const float again = platform::read_decimal(form);
        if (std::fabs(again - value) > std::fabs(value) * 1e-6f) std::abort();
    }
    platform::right_aligned(platform::whole_in_range(value, -99999, 99999, 0), 5);
    return 0;
}
