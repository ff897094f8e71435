#pragma once
// PNG files for the tests of what reads them: made with libpng in every form a PNG takes
// (palette, grey, colour, alpha, 1 to 16 bits, interlaced), and damaged on purpose (cut short,
// a checksum that no longer matches, sizes no picture should have).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct PngSpec {
    int width = 0;
    int height = 0;
    int colour_type = 2;  // PNG_COLOR_TYPE_RGB
    int bit_depth = 8;
    bool interlaced = false;
    // The samples of every pixel (as many as the colour type has channels; a palette index
    // for a palette picture), rows top to bottom, each within the bit depth.
    std::vector<std::uint16_t> samples;
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::vector<std::uint8_t> palette_alpha;  // tRNS of a palette picture
    std::optional<std::array<std::uint32_t, 2>> pixels_per_unit;  // pHYs, across and down
};

// The whole file.
std::string png_file(const PngSpec& spec);

// An RGB picture of 8-bit samples (three a pixel): `bit_depth` 16 stores each as value * 257,
// which reads back as the same 8-bit value.
std::string rgb_png(int width, int height, const std::vector<std::uint8_t>& rgb, bool interlaced = false,
                    int bit_depth = 8, std::optional<std::array<std::uint32_t, 2>> pixels_per_unit = std::nullopt);

// Smooth colour waves, a yellow disc and a little noise, the same for the same seed: a
// picture that uses many colours, as a photograph does.
std::vector<std::uint8_t> photo_like(int width, int height, unsigned seed = 1);

// The file with its IHDR claiming another size, its checksum made to match.
std::string with_size_claimed(std::string png, std::uint32_t width, std::uint32_t height);
// The file with one byte of the first chunk of `type` changed and its checksum left as it was.
std::string with_chunk_damaged(std::string png, std::string_view type);
// The file with the checksum of the first chunk of `type` changed, its data left as it was.
std::string with_checksum_damaged(std::string png, std::string_view type);
// The file with a chunk of `type` holding `data` put right after its IHDR.
std::string with_chunk_added(std::string png, std::string_view type, std::string_view data);
// Where the first chunk of `type` begins (its length field), npos when there is none.
std::size_t chunk_offset(std::string_view png, std::string_view type);

}  // namespace test_support
