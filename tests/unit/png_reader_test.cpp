// The PNG reader: every form of PNG read into 8-bit colour laid over black, the pixels'
// shape taken from pHYs, and every damaged or oversized file refused.
#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_tool/png_reader.h"
#include "png_fixtures.h"
#include "temp_folder.h"

namespace slpic {
namespace {

using test_support::PngSpec;

// The span points into the string's own storage, so it is only good while that string lives. Each
// call here passes a temporary that lasts to the end of the read_png call's full expression.
std::span<const std::uint8_t> bytes_of(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

// One pixel form to check: a name for failure messages, the file to write, and the 8-bit RGB the
// reader must give for its three pixels.
struct FormCase {
    std::string name;
    PngSpec spec;
    std::vector<std::uint8_t> rgb;  // what the reader must give
};

// Every form case is 3 pixels by 1 row, so `samples` holds three values per channel, e.g. 9 for
// RGB, 12 for RGBA, 3 palette indices.
PngSpec spec_of(int colour_type, int bit_depth, std::vector<std::uint16_t> samples) {
    PngSpec spec;
    spec.width = 3;
    spec.height = 1;
    spec.colour_type = colour_type;
    spec.bit_depth = bit_depth;
    spec.samples = std::move(samples);
    return spec;
}

std::vector<FormCase> form_cases() {
    std::vector<FormCase> cases;
    // Plain 8-bit RGB must come through unchanged.
    cases.push_back({"rgb_8", spec_of(PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 1, 2, 3, 40, 50, 60}),
                     {255, 0, 0, 1, 2, 3, 40, 50, 60}});
    // Each 16-bit sample here is a multiple of 257 (n × 257) and must read as n: 32896 is 128 ×
    // 257 and reads as 128; 0 and 65535 are the ends.
    cases.push_back({"rgb_16", spec_of(PNG_COLOR_TYPE_RGB, 16, {65535, 0, 257, 1285, 32896, 65278, 0, 2570, 64507}),
                     {255, 0, 1, 5, 128, 254, 0, 10, 251}});
    // Alpha lays the pixel over black: full, half (rounded), none.
    cases.push_back({"rgba_8", spec_of(PNG_COLOR_TYPE_RGB_ALPHA, 8, {200, 100, 50, 255, 200, 100, 50, 128, 200, 100, 50, 0}),
                     {200, 100, 50, 100, 50, 25, 0, 0, 0}});
    // Low depths are spread over 0–255: 1 bit gives 0 or 255, 2 bits step by 85 (1 → 85), and 4
    // bits step by 17 (8 → 136, 1 → 17).
    cases.push_back({"grey_1", spec_of(PNG_COLOR_TYPE_GRAY, 1, {1, 0, 1}), {255, 255, 255, 0, 0, 0, 255, 255, 255}});
    cases.push_back({"grey_2", spec_of(PNG_COLOR_TYPE_GRAY, 2, {0, 1, 3}), {0, 0, 0, 85, 85, 85, 255, 255, 255}});
    cases.push_back({"grey_4", spec_of(PNG_COLOR_TYPE_GRAY, 4, {15, 8, 1}), {255, 255, 255, 136, 136, 136, 17, 17, 17}});
    // Grey, whatever its depth, is copied into all three channels.
    cases.push_back({"grey_8", spec_of(PNG_COLOR_TYPE_GRAY, 8, {7, 77, 177}), {7, 7, 7, 77, 77, 77, 177, 177, 177}});
    // 514 is 2 × 257, so it reads as 2.
    cases.push_back({"grey_16", spec_of(PNG_COLOR_TYPE_GRAY, 16, {0, 65535, 514}), {0, 0, 0, 255, 255, 255, 2, 2, 2}});
    // Grey with alpha is laid over black: 200 at full alpha stays 200; alpha 0 gives black; 100 at
    // alpha 51 gives 100 × 51 / 255 = 20.
    cases.push_back({"grey_alpha", spec_of(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 255, 200, 0, 100, 51}),
                     {200, 200, 200, 0, 0, 0, 20, 20, 20}});
    // Each depth that a palette allows is tried; index 1 must give the second entry and index 0
    // the first.
    for (const int depth : {1, 2, 4, 8}) {
        PngSpec palette = spec_of(PNG_COLOR_TYPE_PALETTE, depth, {1, 0, 1});
        palette.palette = {{10, 20, 30}, {250, 128, 4}};
        cases.push_back({"palette_" + std::to_string(depth), palette, {250, 128, 4, 10, 20, 30, 250, 128, 4}});
    }
    // palette_alpha gives each palette entry its own alpha: entry 0 is fully transparent and so
    // black, entry 1 is opaque, and entry 2 at 51 gives 100 × 51 / 255 = 20.
    PngSpec see_through = spec_of(PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2});
    see_through.palette = {{10, 20, 30}, {250, 128, 4}, {100, 100, 100}};
    see_through.palette_alpha = {0, 255, 51};
    cases.push_back({"palette_with_transparency", see_through, {0, 0, 0, 250, 128, 4, 20, 20, 20}});
    return cases;
}

// With no pHYs chunk written, the pixels must come out square, so pixel_width equals pixel_height.
TEST(PngReader, ReadsEveryFormAsColourOverBlack) {
    for (const FormCase& form : form_cases()) {
        const PngPicture picture = read_png(bytes_of(test_support::png_file(form.spec)));
        EXPECT_EQ(picture.width_px, 3) << form.name;
        EXPECT_EQ(picture.height_px, 1) << form.name;
        EXPECT_EQ(picture.rgb, form.rgb) << form.name;
        EXPECT_EQ(picture.pixel_width, picture.pixel_height) << form.name;
    }
}

// At 37 × 23 neither side is a multiple of 8, so the interlaced files have partly filled Adam7
// blocks at the right and bottom edges. The 16-bit files must also read back byte for byte as the
// 8-bit photo.
TEST(PngReader, InterlacedAndSixteenBitPicturesReadAsTheirEightBitSelves) {
    const int width = 37;
    const int height = 23;
    const std::vector<std::uint8_t> photo = test_support::photo_like(width, height, 7);
    for (const bool interlaced : {false, true}) {
        for (const int depth : {8, 16}) {
            const PngPicture picture = read_png(bytes_of(test_support::rgb_png(width, height, photo, interlaced, depth)));
            EXPECT_EQ(picture.rgb, photo) << "interlaced " << interlaced << ", " << depth << " bits";
        }
    }
}

// pHYs gives 48 pixels a unit across and 35 down, so each pixel is narrower than it is tall. Only
// the ratio 35/48 is checked, so the unit that pixel_width and pixel_height use is left to the
// reader.
TEST(PngReader, TakesThePixelsShapeFromPhys) {
    const std::vector<std::uint8_t> one_pixel{1, 2, 3};
    const PngPicture tall = read_png(bytes_of(test_support::rgb_png(1, 1, one_pixel, false, 8, std::array<std::uint32_t, 2>{48, 35})));
    EXPECT_DOUBLE_EQ(tall.pixel_width / tall.pixel_height, 35.0 / 48.0);
    // A pHYs of nothing a unit says nothing.
    const PngPicture unsaid = read_png(bytes_of(test_support::rgb_png(1, 1, one_pixel, false, 8, std::array<std::uint32_t, 2>{0, 5})));
    // A zero in pHYs falls back to square pixels.
    EXPECT_EQ(unsaid.pixel_width, unsaid.pixel_height);
}

// Returns the reader's error message, or "read" when the file was accepted. Any other exception
// type leaves the test as a failure.
std::string refusal(const std::string& file, const PngLimits& limits = {}) {
    try {
        read_png(bytes_of(file), limits);
    } catch (const PngReadError& error) {
        return error.what();
    }
    return "read";
}

TEST(PngReader, RefusesDamagedFiles) {
    const std::string good = test_support::rgb_png(40, 30, test_support::photo_like(40, 30));
    struct Case {
        std::string name;
        std::string file;
        std::string message;  // what the refusal says, in part
    };
    // Each message is matched as a substring of what the reader says, so the empty message in the
    // last case asks only that the file be refused. "no end chunk" drops 12 bytes, the size of an
    // IEND chunk with no data.
    const std::vector<Case> cases = {
        {"empty", "", "not a PNG file"},
        {"another format", "GIF89a and more bytes", "not a PNG file"},
        {"signature alone", good.substr(0, 8), "the file ends early"},
        {"no end chunk", good.substr(0, good.size() - 12), "the file ends early"},
        {"pixels damaged", test_support::with_chunk_damaged(good, "IDAT"), "IDAT"},
        {"pixels' checksum damaged", test_support::with_checksum_damaged(good, "IDAT"), "IDAT: CRC error"},
        {"header damaged", test_support::with_chunk_damaged(good, "IHDR"), "CRC"},
        {"no width", test_support::with_size_claimed(good, 0, 30), "width"},
        {"no height", test_support::with_size_claimed(good, 40, 0), "height"},
        {"wider than the limit", test_support::with_size_claimed(good, 16385, 30), "width"},
        {"taller than the limit", test_support::with_size_claimed(good, 40, 100000), "height"},
        {"too many pixels", test_support::with_size_claimed(good, 16384, 16384), "16384 x 16384 pixels is more than"},
        {"more pixels than the file holds", test_support::with_size_claimed(good, 40, 31), ""},
    };
    // A file claiming 16384 per side passes the side check, which refuses 16385, so its refusal
    // must come from the total pixel count.
    for (const Case& c : cases) {
        const std::string said = refusal(c.file);
        EXPECT_NE(said, "read") << c.name;
        EXPECT_NE(said.find(c.message), std::string::npos) << c.name << ": " << said;
    }
    // Cut anywhere, a file is refused whole.
    for (std::size_t length = 0; length < good.size(); length += 7)
        EXPECT_NE(refusal(good.substr(0, length)), "read") << "cut to " << length << " bytes";
}

// 20 × 10 is 200 pixels. A limit of 199 refuses the file and 200 reads it, so most_pixels is
// inclusive. A side limit of 19 is below the width of 20.
TEST(PngReader, KeepsToTheLimitsItIsGiven) {
    const std::string picture = test_support::rgb_png(20, 10, test_support::photo_like(20, 10));
    PngLimits small;
    small.most_pixels = 199;
    EXPECT_NE(refusal(picture, small).find("20 x 10 pixels is more than"), std::string::npos);
    small.most_pixels = 200;
    EXPECT_EQ(refusal(picture, small), "read");
    small.largest_side_px = 19;
    EXPECT_NE(refusal(picture, small), "read");
}

// Chunks over the size limit, and chunks past the count limit, are passed over rather than
// refused, as long as the pixels are all there.
TEST(PngReader, PassesOverChunksBeyondItsLimits) {
    const std::vector<std::uint8_t> photo = test_support::photo_like(6, 5);
    std::string file = test_support::rgb_png(6, 5, photo);
    // A text that unpacks to 20 MiB, and more texts than are kept.
    std::string packed(compressBound(20 << 20), '\0');
    // Starts as the buffer's capacity; compress replaces it with the length it actually wrote.
    uLongf packed_size = packed.size();
    const std::string text(20 << 20, 'a');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    // The zTXt data is the keyword, a NUL, a compression-method byte of 0, and then the zlib
    // stream. The (pointer, 9) constructor keeps both NULs, where a plain literal would stop at
    // the first.
    file = test_support::with_chunk_added(file, "zTXt", std::string("Comment\0\0", 9) + packed.substr(0, packed_size));
    // A hundred tEXt chunks, each a keyword, a NUL and its number, so ten times the chunk limit
    // set below.
    for (int i = 0; i < 100; ++i) file = test_support::with_chunk_added(file, "tEXt", std::string("Comment\0", 8) + std::to_string(i));
    PngLimits small;
    // 64 KiB is far below the 20 MiB that the zTXt text unpacks to.
    small.largest_chunk_bytes = 1 << 16;
    small.most_chunks = 10;
    EXPECT_EQ(read_png(bytes_of(file), small).rgb, photo);
}

// read_png_file refuses a directory with a fixed message, and reports a failed open with the
// system's own error text after "cannot open it: ".
TEST(PngReader, ReadsOnlyPlainFiles) {
    test_support::TempFolder folder;
    folder.write("photo.png", test_support::rgb_png(2, 2, std::vector<std::uint8_t>(12, 9)));
    EXPECT_EQ(read_png_file(folder.path() / "photo.png").rgb, std::vector<std::uint8_t>(12, 9));
    std::filesystem::create_directory(folder.path() / "folder.png");
    const auto refused = [](const std::filesystem::path& path) {
        try {
            read_png_file(path);
        } catch (const PngReadError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(refused(folder.path() / "folder.png"), "not a plain file");
    EXPECT_EQ(refused(folder.path() / "missing.png"), "cannot open it: No such file or directory");
}

}  // namespace
}  // namespace slpic
