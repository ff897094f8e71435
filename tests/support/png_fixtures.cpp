/*
 * Builds PNG files in memory for the tests of code that reads them, and alters their bytes
 * afterwards. png_file drives libpng with write callbacks that append to a std::string, and it
 * packs each row of samples with packed_row. rgb_png and photo_like supply samples for the common
 * 8-bit RGB case. The with_* functions find chunks with chunk_offset, which walks the length
 * fields from just after the signature. They then either patch IHDR with a recomputed CRC, flip a
 * data or checksum byte without fixing anything, or insert a new chunk after IHDR.
 */
#include "png_fixtures.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace test_support {

namespace {

// A fixture libpng refuses to make is a mistake in the test itself.
[[noreturn]] void on_error(png_structp, png_const_charp text) {
    // libpng's error function must not return, and aborting meets that, so png_file needs no
    // setjmp.
    std::fprintf(stderr, "png_fixtures: libpng: %s\n", text);
    std::abort();
}

void on_warning(png_structp, png_const_charp) {}

// The io pointer is the std::string that png_file hands to png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
}

void flush(png_structp) {}

int channels_of(int colour_type) {
    switch (colour_type) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 1;  // a palette index
    }
}

// One row packed as libpng takes it: samples below 8 bits several to a byte, the first in
// the top bits; 16-bit samples most significant byte first.
std::vector<png_byte> packed_row(const PngSpec& spec, int y) {
    const int channels = channels_of(spec.colour_type);
    // count is the number of samples in one row, e.g. 10 pixels of RGB_ALPHA give 40.
    const std::size_t count = static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(channels);
    // Rows are stored back to back, so samples must hold height × count values.
    const std::uint16_t* samples = spec.samples.data() + static_cast<std::size_t>(y) * count;
    std::vector<png_byte> row;
    if (spec.bit_depth == 16) {
        for (std::size_t i = 0; i < count; ++i) {
            // Most significant byte first: 0x1234 becomes 0x12 then 0x34.
            row.push_back(static_cast<png_byte>(samples[i] >> 8));
            row.push_back(static_cast<png_byte>(samples[i] & 0xFF));
        }
        return row;
    }
    if (spec.bit_depth == 8) {
        for (std::size_t i = 0; i < count; ++i) row.push_back(static_cast<png_byte>(samples[i]));
        return row;
    }
    // Below 8 bits several samples share a byte. At depth 2, per_byte is 4, so 5 samples take (5 +
    // 3) / 4 = 2 bytes.
    const int per_byte = 8 / spec.bit_depth;
    row.assign((count + static_cast<std::size_t>(per_byte) - 1) / static_cast<std::size_t>(per_byte), 0);
    for (std::size_t i = 0; i < count; ++i) {
        // The first sample of a byte takes the top bits. At depth 2, sample i = 0 shifts by 6, i =
        // 1 by 4 and i = 3 by 0.
        const int shift = 8 - spec.bit_depth * (static_cast<int>(i % static_cast<std::size_t>(per_byte)) + 1);
        row[i / static_cast<std::size_t>(per_byte)] |= static_cast<png_byte>(samples[i] << shift);
    }
    return row;
}

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    return std::uint32_t{static_cast<std::uint8_t>(bytes[at])} << 24 | std::uint32_t{static_cast<std::uint8_t>(bytes[at + 1])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(bytes[at + 2])} << 8 | static_cast<std::uint8_t>(bytes[at + 3]);
}

void put_big_endian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// The length of the PNG signature that comes before the first chunk.
constexpr std::size_t signature_bytes = 8;

}  // namespace

std::string png_file(const PngSpec& spec) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height), spec.bit_depth,
                 spec.colour_type, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (const auto& entry : spec.palette) palette.push_back(png_color{entry[0], entry[1], entry[2]});
    // PLTE is written only when the spec lists colours; tRNS and pHYs are likewise written only
    // when given.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!spec.palette_alpha.empty())
        png_set_tRNS(png, info, spec.palette_alpha.data(), static_cast<int>(spec.palette_alpha.size()), nullptr);
    if (spec.pixels_per_unit)
        png_set_pHYs(png, info, (*spec.pixels_per_unit)[0], (*spec.pixels_per_unit)[1], PNG_RESOLUTION_UNKNOWN);
    // The header chunks (IHDR, PLTE, tRNS, pHYs) are written here, so they must all be set before
    // this call.
    png_write_info(png, info);
    std::vector<std::vector<png_byte>> rows;
    std::vector<png_bytep> row_pointers;
    // Every row is built before any pointer is taken, so no growth of rows can move a buffer that
    // row_pointers already points at.
    for (int y = 0; y < spec.height; ++y) rows.push_back(packed_row(spec, y));
    for (auto& row : rows) row_pointers.push_back(row.data());
    // png_write_image writes each row once per interlace pass, so the same full set of row
    // pointers serves both interlaced and plain files.
    png_write_image(png, row_pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string rgb_png(int width, int height, const std::vector<std::uint8_t>& rgb, bool interlaced, int bit_depth,
                    std::optional<std::array<std::uint32_t, 2>> pixels_per_unit) {
    PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bit_depth = bit_depth;
    spec.interlaced = interlaced;
    spec.pixels_per_unit = pixels_per_unit;
    // Multiplying by 257 repeats the byte in both halves: 255 becomes 65535 and 128 becomes
    // 0x8080, whose high byte is still 128.
    for (const std::uint8_t value : rgb) spec.samples.push_back(bit_depth == 16 ? static_cast<std::uint16_t>(value * 257) : value);
    return png_file(spec);
}

std::vector<std::uint8_t> photo_like(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-10, 10);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // The disc at the centre has a radius of one fifth of the shorter side; e.g. 100 × 60 gives
    // 12.
    const double disc_radius = std::min(width, height) / 5.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double red = 128 + 127 * std::sin(x * 15.0 / width) * std::cos(y * 7.0 / height);
            double green = 128 + 127 * std::sin((x + y) * 9.0 / (width + height));
            double blue = 255.0 * y / height;
            if (std::hypot(x - width / 2.0, y - height / 2.0) < disc_radius) {
                red = 250;
                green = 220;
                blue = 40;
            }
            for (const double value : {red, green, blue})
                rgb.push_back(static_cast<std::uint8_t>(std::clamp(static_cast<int>(value) + noise(random), 0, 255)));
        }
    }
    return rgb;
}

std::size_t chunk_offset(std::string_view png, std::string_view type) {
    std::size_t at = signature_bytes;
    // Each chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, hence the step of
    // 12 + length. The walk stops once fewer than 8 bytes remain.
    while (at + 8 <= png.size()) {
        if (png.substr(at + 4, 4) == type) return at;
        at += 12 + big_endian(png, at);
    }
    return std::string_view::npos;
}

std::string with_size_claimed(std::string png, std::uint32_t width, std::uint32_t height) {
    const std::size_t ihdr = chunk_offset(png, "IHDR");
    // IHDR's data starts 8 bytes into the chunk, with the width first and the height next.
    put_big_endian(png, ihdr + 8, width);
    put_big_endian(png, ihdr + 12, height);
    const std::size_t length = big_endian(png, ihdr);
    // The CRC covers the type and the data, which are length + 4 bytes from ihdr + 4, but not the
    // length field.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + ihdr + 4), static_cast<uInt>(length + 4));
    put_big_endian(png, ihdr + 8 + length, static_cast<std::uint32_t>(crc));
    return png;
}

std::string with_chunk_damaged(std::string png, std::string_view type) {
    const std::size_t at = chunk_offset(png, type);
    // The first data byte is changed; XOR with 0x55 always alters it, and the stored CRC no longer
    // matches.
    png[at + 8] = static_cast<char>(png[at + 8] ^ 0x55);
    return png;
}

std::string with_chunk_added(std::string png, std::string_view type, std::string_view data) {
    std::string chunk(4, '\0');
    put_big_endian(chunk, 0, static_cast<std::uint32_t>(data.size()));
    chunk += type;
    chunk += data;
    // The new chunk's CRC also covers its type and data only, skipping its 4-byte length.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
    chunk += std::string(4, '\0');
    put_big_endian(chunk, chunk.size() - 4, static_cast<std::uint32_t>(crc));
    const std::size_t ihdr = chunk_offset(png, "IHDR");
    // ihdr + 12 + length is where IHDR's CRC ends, so the new chunk becomes the second chunk of
    // the file.
    png.insert(ihdr + 12 + big_endian(png, ihdr), chunk);
    return png;
}

std::string with_checksum_damaged(std::string png, std::string_view type) {
    const std::size_t at = chunk_offset(png, type);
    // The CRC starts right after the data: at + 8 + length.
    const std::size_t checksum = at + 8 + big_endian(png, at);
    png[checksum] = static_cast<char>(png[checksum] ^ 0x55);
    return png;
}

}  // namespace test_support
