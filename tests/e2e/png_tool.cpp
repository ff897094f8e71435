// PNG files for the shell tests of slpic, and their comparison by pixels.
//
//   png_tool make KIND FILE          writes a fixture (png_tool make lists the kinds)
//   png_tool compare A.png B.png [LEFT TOP RIGHT BOTTOM]
//                                    the same pixels (in the rectangle, corners included)?
//
// Exit status: 0 done or the same, 1 the pictures differ (said on standard error), 2 a file
// that cannot be read or a command line that makes no sense.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "png_fixtures.h"

namespace {

using test_support::photo_like;
using test_support::rgb_png;

// Size of the photo fixture, shared by every photo-based kind, including the damaged ones and
// those claiming another size.
constexpr int photo_width = 600;
constexpr int photo_height = 400;

// Only photo_16_bit and photo_interlaced pass anything but the defaults.
std::string photo(bool interlaced = false, int bit_depth = 8) {
    return rgb_png(photo_width, photo_height, photo_like(photo_width, photo_height), interlaced, bit_depth);
}

// A red square on blue in a picture twice as wide as high: it must stay square on screen.
std::string square_on_blue() {
    const int width = 200;
    const int height = 100;
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A 50x50 square, x 75 to 124 and y 25 to 74, centred in the 200x100 picture.
            const bool inside = x >= 75 && x < 125 && y >= 25 && y < 75;
            // Red (255, 0, 0) inside and blue (0, 0, 255) outside, three bytes a pixel in row
            // order.
            rgb.insert(rgb.end(), {static_cast<std::uint8_t>(inside ? 255 : 0), 0, static_cast<std::uint8_t>(inside ? 0 : 255)});
        }
    return rgb_png(width, height, rgb);
}

const std::map<std::string, std::function<std::string()>>& kinds() {
    // Built on first use as a function-local static; each entry makes its bytes only when asked,
    // and std::map keeps names sorted, so the listing in main is alphabetical.
    static const std::map<std::string, std::function<std::string()>> table = {
        {"photo", [] { return photo(); }},
        {"photo_16_bit", [] { return photo(false, 16); }},
        {"photo_interlaced", [] { return photo(true); }},
        {"square_on_blue", square_on_blue},
        {"truncated", [] { const std::string whole = photo(); return whole.substr(0, whole.size() / 2); }},
        {"without_end", [] { const std::string whole = photo(); return whole.substr(0, whole.size() - 12); }},
        {"crc_damaged", [] { return test_support::with_checksum_damaged(photo(), "IDAT"); }},
        {"data_damaged", [] { return test_support::with_chunk_damaged(photo(), "IDAT"); }},
        {"huge", [] { return test_support::with_size_claimed(photo(), 100000, 100000); }},
        {"too_many_pixels", [] { return test_support::with_size_claimed(photo(), 16384, 16384); }},
        {"zero_size", [] { return test_support::with_size_claimed(photo(), 0, 400); }},
        {"not_png", [] { return std::string("GIF89a this is no PNG\n"); }},
        {"empty", [] { return std::string(); }},
    };
    return table;
}

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> rgb;
};

std::optional<Picture> read_picture(const char* path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path)) return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    // Fields in declaration order: width, height, then a buffer sized only after the format is
    // set.
    Picture picture{png.width, png.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    const bool read = png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!read) return std::nullopt;
    return picture;
}

int make(const std::string& kind, const std::string& path) {
    const auto found = kinds().find(kind);
    if (found == kinds().end()) {
        std::cerr << "png_tool: no fixture " << kind << "\n";
        return 2;
    }
    // The temporary stream is closed, and so flushed, at the end of this statement.
    std::ofstream(path, std::ios::binary) << found->second();
    return 0;
}

int compare(const char* expected_path, const char* actual_path, std::optional<std::array<unsigned, 4>> area) {
    const auto expected = read_picture(expected_path);
    const auto actual = read_picture(actual_path);
    if (!expected || !actual) {
        // Names the expected file when both fail, since it is checked first.
        std::cerr << "png_tool: cannot read " << (!expected ? expected_path : actual_path) << " as a PNG picture\n";
        return 2;
    }
    // Sizes must match only without a rectangle; with one, only the rectangle has to lie inside
    // both pictures.
    if (!area && (expected->width != actual->width || expected->height != actual->height)) {
        std::cerr << "size " << actual->width << "x" << actual->height << " instead of " << expected->width << "x"
                  << expected->height << "\n";
        return 1;
    }
    // The default rectangle covers the whole expected picture, corners included: for 600x400 it is
    // 0, 0, 599, 399.
    const std::array<unsigned, 4> rectangle = area.value_or(std::array<unsigned, 4>{0, 0, expected->width - 1, expected->height - 1});
    // Only the right and bottom edges are checked, against the smaller of the two pictures; a left
    // past the right or a top past the bottom compares no pixel.
    if (rectangle[2] >= std::min(expected->width, actual->width) || rectangle[3] >= std::min(expected->height, actual->height)) {
        std::cerr << "the rectangle does not lie inside both pictures\n";
        return 1;
    }
    long differing = 0;
    for (unsigned y = rectangle[1]; y <= rectangle[3]; ++y)
        for (unsigned x = rectangle[0]; x <= rectangle[2]; ++x) {
            // Each picture is indexed with its own width, since sizes may differ when a rectangle
            // is given: pixel (x, y) starts at (y * width + x) * 3, in size_t to avoid overflow.
            const std::uint8_t* want = &expected->rgb[(std::size_t{y} * expected->width + x) * 3];
            const std::uint8_t* got = &actual->rgb[(std::size_t{y} * actual->width + x) * 3];
            if (std::memcmp(want, got, 3) == 0) continue;
            // The post-increment prints only the first differing pixel, the actual colour before
            // the expected one.
            if (differing++ == 0)
                std::fprintf(stderr, "first difference at x %u, y %u: #%02X%02X%02X instead of #%02X%02X%02X\n", x, y,
                             got[0], got[1], got[2], want[0], want[1], want[2]);
        }
    if (differing == 0) return 0;
    std::cerr << differing << " pixels differ\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // "make" alone lists the fixture kinds, one a line.
    if (arguments.size() == 1 && arguments[0] == "make") {
        for (const auto& [name, make_one] : kinds()) std::cout << name << "\n";
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == "make") return make(arguments[1], arguments[2]);
    // argv[2] and argv[3] are arguments[1] and arguments[2], passed as C strings.
    if (arguments.size() == 3 && arguments[0] == "compare") return compare(argv[2], argv[3], std::nullopt);
    if (arguments.size() == 7 && arguments[0] == "compare") {
        std::array<unsigned, 4> area{};
        // The four corners are read in the order LEFT, TOP, RIGHT, BOTTOM.
        for (std::size_t i = 0; i < area.size(); ++i) area[i] = static_cast<unsigned>(std::stoul(arguments[3 + i]));
        return compare(argv[2], argv[3], area);
    }
    // Any other count of arguments or any other command ends here with status 2.
    std::cerr << "usage: png_tool make KIND FILE | png_tool compare A.png B.png [LEFT TOP RIGHT BOTTOM]\n";
    return 2;
}
