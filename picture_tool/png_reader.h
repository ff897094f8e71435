#pragma once
// Reading a PNG file of any kind (palette, grey, colour, with or without transparency, 1 to
// 16 bits, interlaced or not) through libpng, into plain 8-bit colour. Files that claim
// more than the limits allow are refused before any memory is taken for their pixels, and
// a damaged file (cut short, a checksum that does not match) is refused whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace slpic {

struct PngLimits {
    std::uint32_t largest_side_px = 16384;
    // 8192 x 4096: 128 MiB while the file's pixels are read.
    std::uint64_t most_pixels = std::uint64_t{1} << 25;
    // The most memory one chunk other than the pixels (text, colour profiles) may take, and
    // how many such chunks are kept: libpng passes over the rest.
    std::size_t largest_chunk_bytes = std::size_t{8} << 20;
    std::uint32_t most_chunks = 1000;
};

struct PngPicture {
    int width_px = 0;
    int height_px = 0;
    // Red, green, blue a pixel, rows top to bottom; where the file has transparency the
    // pixel is laid over black.
    std::vector<std::uint8_t> rgb;
    // The shape of one pixel, width to height, as the file's pHYs chunk gives it; square
    // when the file does not say.
    double pixel_width = 1;
    double pixel_height = 1;
};

// Why a file was refused, in words for the author ("not a PNG file", "the file ends
// early"...), without the file's name.
struct PngReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

PngPicture read_png(std::span<const std::uint8_t> bytes, const PngLimits& limits = {});
// Only a plain file is read (a pipe or a device is refused before it is read).
PngPicture read_png_file(const std::filesystem::path& path, const PngLimits& limits = {});

}  // namespace slpic
