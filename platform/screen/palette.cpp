#include "platform/screen/palette.h"

namespace platform {

namespace {

constexpr std::uint8_t level(int value, int strong_bit, int weak_bit) {
    const int steps = 2 * ((value >> strong_bit) & 1) + ((value >> weak_bit) & 1);
    return static_cast<std::uint8_t>(steps * 0x55);
}

constexpr std::array<Rgb, ega_colour_values> ega_colours = [] {
    std::array<Rgb, ega_colour_values> table{};
    for (int value = 0; value < ega_colour_values; ++value)
        table[static_cast<std::size_t>(value)] = Rgb{level(value, 2, 5), level(value, 1, 4), level(value, 0, 3)};
    return table;
}();

// The PC's 16 text colours: brown is dark yellow with half the green (value 20), and
// the bright colours add the one-third bits of all three guns.
constexpr std::array<std::uint8_t, palette_attributes> default_values = {0,  1,  2,  3,  4,  5,  20, 7,
                                                                         56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace

Rgb ega_rgb(int value) { return ega_colours[static_cast<std::size_t>(value & (ega_colour_values - 1))]; }

void Palette::reset() {
    values_ = default_values;
    ++generation_;
}

bool Palette::set(int attribute, int value) {
    if (attribute < 0 || attribute >= palette_attributes || value < 0 || value >= ega_colour_values) return false;
    values_[static_cast<std::size_t>(attribute)] = static_cast<std::uint8_t>(value);
    ++generation_;
    return true;
}

}  // namespace platform
