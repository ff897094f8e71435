/*
 * Compares two PNG files by decoding both through libpng's simplified API into 8-bit RGB and
 * counting pixels whose three bytes differ, so two encodings of the same picture compare equal.
 * read_png yields the Picture that picture_differences walks, and colour formats one pixel for its
 * report. An unreadable file or a size mismatch is reported before any pixel is compared.
 */
#include "case_pictures.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace e2e {

namespace {

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows top to bottom
};

std::optional<Picture> read_png(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Beginning the read only takes in the header; setting the format afterwards converts any
    // colour type or bit depth into three 8-bit channels.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    Picture picture;
    picture.width = png.width;
    picture.height = png.height;
    // PNG_IMAGE_SIZE uses the format just set, giving width * height * 3 bytes; stride 0 then
    // means rows packed top to bottom.
    picture.rgb.resize(PNG_IMAGE_SIZE(png));
    const bool read = png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr) != 0;
    // Freed whether or not the read succeeded.
    png_image_free(&png);
    if (!read) return std::nullopt;
    return picture;
}

std::string colour(const Picture& picture, std::size_t pixel) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", picture.rgb[pixel * 3], picture.rgb[pixel * 3 + 1],
                  picture.rgb[pixel * 3 + 2]);
    return text;
}

}  // namespace

std::string picture_differences(const std::filesystem::path& expected, const std::filesystem::path& actual) {
    const auto want = read_png(expected);
    if (!want) return "cannot read " + expected.string() + " as a PNG picture";
    const auto got = read_png(actual);
    if (!got) return "no picture was written (or it is not a PNG): " + actual.string();
    if (want->width != got->width || want->height != got->height)
        return "size " + std::to_string(got->width) + "x" + std::to_string(got->height) + " instead of " +
               std::to_string(want->width) + "x" + std::to_string(want->height);
    std::size_t differing = 0;
    std::optional<std::size_t> first;
    for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(want->width) * want->height; ++pixel) {
        if (std::memcmp(&want->rgb[pixel * 3], &got->rgb[pixel * 3], 3) == 0) continue;
        ++differing;
        if (!first) first = pixel;
    }
    if (differing == 0) return "";
    // The first differing pixel index maps back to coordinates: with width 200, pixel 450 is x 50,
    // y 2.
    return std::to_string(differing) + " pixels differ, the first at x " + std::to_string(*first % want->width) +
           ", y " + std::to_string(*first / want->width) + ": " + colour(*got, *first) + " instead of " +
           colour(*want, *first);
}

}  // namespace e2e
