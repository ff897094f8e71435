// Compares a screenshot of the window (as `xwd -id WINDOW` writes it) with the picture
// of the display (a PNG): the picture must fill the 4:3 monitor shape at the largest
// whole scale that fits the window, centred, each window pixel showing the picture pixel
// under it, and black all around.
//
//   screenshot_check SCREENSHOT.xwd PICTURE.png [--save=SCREENSHOT.png]
//
// Exit status 0 when they agree, 1 when they differ (said on standard error), 2 when a
// file cannot be read. --save writes the screenshot as a PNG, to look at.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen/png_writer.h"
#include "platform/screen/rgb_image.h"

namespace {

using platform::Rgb;
using platform::RgbImage;

// Exit statuses; 0 means the screenshot and picture agree.
constexpr int status_differs = 1;
constexpr int status_unreadable = 2;

// Thrown for files that cannot be read or understood; main catches it with every other
// std::exception and returns status_unreadable.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The header of an X window dump: 25 numbers, most significant byte first.
enum XwdField {
    header_size = 0,
    pixmap_format = 2,
    pixmap_width = 4,
    pixmap_height = 5,
    byte_order = 7,
    bits_per_pixel = 11,
    bytes_per_line = 12,
    red_mask = 14,
    green_mask = 15,
    blue_mask = 16,
    colour_count = 19,
    xwd_fields = 25,
};
// The X ZPixmap format value, the only layout read here.
constexpr std::uint32_t z_pixmap = 2;
// Bytes per colour-map entry, which must be skipped to reach the pixels.
constexpr std::size_t xwd_colour_bytes = 12;

std::uint32_t big_endian(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// Where a channel sits in a pixel: 0x00FF0000 gives 16. A zero mask gives 32.
int lowest_bit(std::uint32_t mask) {
    int bit = 0;
    while (bit < 32 && ((mask >> bit) & 1U) == 0) ++bit;
    return bit;
}

RgbImage read_xwd(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching end of file is the normal stop for the iterator copy; any other failure means the
    // file was not read.
    if (!in.eof() && !in) throw Unreadable("cannot read " + path);
    // All 25 header words, 100 bytes, must be present before any is read.
    if (bytes.size() < xwd_fields * 4) throw Unreadable(path + " is no window dump");
    std::uint32_t header[xwd_fields];
    for (int i = 0; i < xwd_fields; ++i) header[i] = big_endian(bytes.data() + i * 4);
    if (header[pixmap_format] != z_pixmap || header[bits_per_pixel] != 32) {
        throw Unreadable(path + ": only 32-bit true colour dumps are understood");
    }
    // Pixels start after the header (its size includes the window name) and the colour map.
    const std::size_t data = header[header_size] + header[colour_count] * xwd_colour_bytes;
    const auto width = static_cast<int>(header[pixmap_width]);
    const auto height = static_cast<int>(header[pixmap_height]);
    // Every row of the dump, bytes_per_line each, must be present; this covers every pixel the
    // loop reads.
    if (bytes.size() < data + std::size_t{header[bytes_per_line]} * static_cast<std::size_t>(height)) {
        throw Unreadable(path + " is cut short");
    }
    const int shifts[3] = {lowest_bit(header[red_mask]), lowest_bit(header[green_mask]), lowest_bit(header[blue_mask])};
    // A nonzero byte order means the most significant byte comes first.
    const bool most_significant_first = header[byte_order] != 0;
    RgbImage image;
    image.resize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* at = bytes.data() + data + std::size_t{header[bytes_per_line]} * static_cast<std::size_t>(y) +
                                      static_cast<std::size_t>(x) * 4;
            const std::uint32_t pixel = most_significant_first
                                            ? big_endian(at)
                                            : std::uint32_t{at[3]} << 24 | std::uint32_t{at[2]} << 16 |
                                                  std::uint32_t{at[1]} << 8 | at[0];
            std::uint8_t* out = image.bytes.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                                      static_cast<std::size_t>(x)) * 3;
            // Takes the 8 bits starting at each mask's lowest bit.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(pixel >> shifts[c]);
        }
    }
    return image;
}

// Uses libpng's simplified API; PNG_FORMAT_RGB asks for 8-bit RGB whatever the file holds, which
// is the byte layout RgbImage uses. A row stride of 0 lets libpng compute it, and png_image_free
// runs whether the read worked or not.
RgbImage read_png(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw Unreadable("cannot read " + path);
    png.format = PNG_FORMAT_RGB;
    RgbImage image;
    image.resize(static_cast<int>(png.width), static_cast<int>(png.height));
    const bool read = png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!read) throw Unreadable("cannot read " + path);
    return image;
}

std::string describe(const Rgb& colour) {
    return "(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue) + ")";
}

// The differences between the screenshot and the picture placed in it; empty when none.
std::string differences(const RgbImage& shot, const RgbImage& picture) {
    const int monitor_width = picture.width_px;
    const int monitor_height = picture.width_px * 3 / 4;
    const int scale = std::min(shot.width_px / monitor_width, shot.height_px / monitor_height);
    if (scale < 1) return "the window (" + std::to_string(shot.width_px) + "x" + std::to_string(shot.height_px) +
                          ") is smaller than the monitor shape";
    const int width = monitor_width * scale;
    const int height = monitor_height * scale;
    const int left = (shot.width_px - width) / 2;
    const int top = (shot.height_px - height) / 2;
    long long differing = 0;
    std::string first;
    for (int y = 0; y < shot.height_px; ++y) {
        for (int x = 0; x < shot.width_px; ++x) {
            const bool inside = x >= left && x < left + width && y >= top && y < top + height;
            const Rgb expected = inside ? picture.at((x - left) * picture.width_px / width,
                                                     (y - top) * picture.height_px / height)
                                        : Rgb{};
            if (shot.at(x, y) == expected) continue;
            // Every differing pixel is counted, but only the first is described.
            if (differing++ == 0) {
                first = "at " + std::to_string(x) + "," + std::to_string(y) + " the window shows " +
                        describe(shot.at(x, y)) + ", the picture " + describe(expected);
            }
        }
    }
    if (differing == 0) return {};
    return std::to_string(differing) + " pixels differ (picture " + std::to_string(width) + "x" +
           std::to_string(height) + " at " + std::to_string(left) + "," + std::to_string(top) + "); first " + first;
}

}  // namespace

// Fewer than two file names counts as unreadable input, status 2.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: screenshot_check SCREENSHOT.xwd PICTURE.png [--save=SCREENSHOT.png]\n";
        return status_unreadable;
    }
    try {
        const RgbImage shot = read_xwd(argv[1]);
        const RgbImage picture = read_png(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const std::string argument = argv[i];
            // The screenshot is saved before the comparison, so it is there to look at when the
            // two differ.
            if (argument.starts_with("--save=")) platform::write_png(argument.substr(7), shot);
        }
        const std::string found = differences(shot, picture);
        if (found.empty()) return 0;
        std::cerr << found << "\n";
        return status_differs;
    } catch (const std::exception& e) {
        std::cerr << "screenshot_check: " << e.what() << "\n";
        return status_unreadable;
    }
}
