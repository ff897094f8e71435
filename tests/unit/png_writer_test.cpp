/*
 * Writes an RgbImage with write_png, then reads the file back through libpng's simplified API and
 * checks that the size and every byte match. It also checks that a failure's message names the
 * path it could not write, and that an empty image is refused without leaving a file behind.
 */
#include "platform/screen/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>

#include "temp_folder.h"

using namespace platform;

namespace {
// Reads a PNG back as 8-bit RGB, the way any viewer would.
RgbImage read_png(const std::string& path) {
    // libpng's simplified API needs the png_image zeroed and its version set before any read
    // begins.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    RgbImage image;
    // On any read failure a default RgbImage comes back, so the size and byte checks in the test
    // fail instead of reading garbage.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    png.format = PNG_FORMAT_RGB;
    image.resize(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 lets libpng work out the stride from the width and PNG_FORMAT_RGB, which
    // matches the tightly packed bytes that resize lays out.
    if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) image = RgbImage{};
    png_image_free(&png);
    return image;
}
}  // namespace

TEST(PngWriter, WritesAPictureThatReadsBackTheSame) {
    test_support::TempFolder folder;
    RgbImage image;
    image.resize(3, 2);
    // Every one of the 18 bytes gets a different value (0, 13, 26 … 221), so any swapped or
    // dropped channel shows up in the comparison.
    for (std::size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = static_cast<std::uint8_t>(i * 13);
    const std::string path = (folder.path() / "picture.png").string();
    write_png(path, image);
    const RgbImage back = read_png(path);
    EXPECT_EQ(back.width_px, 3);
    EXPECT_EQ(back.height_px, 2);
    EXPECT_EQ(back.bytes, image.bytes);
}

TEST(PngWriter, SaysWhichFileItCouldNotWrite) {
    test_support::TempFolder folder;
    RgbImage image;
    image.resize(2, 2);
    const std::string path = (folder.path() / "no such folder" / "picture.png").string();
    try {
        write_png(path, image);
        FAIL() << "no error";
    } catch (const PngWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    // A default RgbImage has no pixels; the write is refused, and the check after it shows no file
    // is left behind.
    EXPECT_THROW(write_png((folder.path() / "empty.png").string(), RgbImage{}), PngWriteError);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "empty.png"));
}
