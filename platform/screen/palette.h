#pragma once
// The EGA palette: each of the 16 attributes a pixel or a text colour can hold shows one
// of the 64 EGA colour values. Programming an attribute recolours everything drawn in it.
#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr int palette_attributes = 16;
inline constexpr int ega_colour_values = 64;

// The colour an EGA colour value shows: bits 2, 1, 0 are red, green and blue at two
// thirds, bits 5, 4, 3 the same at one third.
Rgb ega_rgb(int value);

class Palette {
public:
    Palette() { reset(); }

    // Every attribute back to the value it has after a mode is set (the 16 PC text
    // colours: 0-5, 20 for brown, 7, 56-63).
    void reset();
    // Makes `attribute` (0-15) show `value` (0-63). Returns false, and changes nothing,
    // for an attribute or a value outside those ranges.
    bool set(int attribute, int value);

    int value(int attribute) const { return values_[static_cast<std::size_t>(attribute & 15)]; }
    Rgb rgb(int attribute) const { return ega_rgb(value(attribute)); }
    // Counts the changes, so that a face can tell cheaply whether colours moved.
    std::uint64_t generation() const { return generation_; }

private:
    std::array<std::uint8_t, palette_attributes> values_{};
    std::uint64_t generation_ = 0;
};

}  // namespace platform
