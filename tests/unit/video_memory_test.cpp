/*
 * Checks VideoMemory, the byte store behind the EGA and CGA graphics modes. The tests cover where
 * each pixel's bit lies, the lookup back from a byte and bit to its pixel, and how an EGA map mask
 * and read map choose the planes that copies write and read. They also check how far copies
 * through segment:offset addresses may reach, along with line moves and reset. Each test builds
 * its memory with the test helper memory_for and takes sizes from mode_info.
 */
#include "platform/screen/video_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pixel_art.h"

using namespace platform;
using test_support::memory_for;

TEST(VideoMemory, PixelsLieWhereTheAdaptersPutThem) {
    struct Case {
        VideoMode mode;
        PixelPoint pixel;
        PixelPlace place;
    };
    const Case cases[] = {
        {VideoMode::ega, {0, 0}, {0, 0x80}},
        {VideoMode::ega, {7, 0}, {0, 0x01}},
        {VideoMode::ega, {8, 0}, {1, 0x80}},
        {VideoMode::ega, {3, 1}, {80, 0x10}},
        {VideoMode::ega, {639, 349}, {349 * 80 + 79, 0x01}},
        {VideoMode::cga, {0, 0}, {0, 0x80}},
        {VideoMode::cga, {0, 1}, {8192, 0x80}},
        {VideoMode::cga, {9, 2}, {81, 0x40}},
        {VideoMode::cga, {17, 3}, {8192 + 80 + 2, 0x40}},
        {VideoMode::cga, {639, 199}, {8192 + 99 * 80 + 79, 0x01}},
    };
    for (const Case& c : cases) {
        const VideoMemory memory = memory_for(c.mode);
        EXPECT_EQ(memory.place_of(c.pixel.x, c.pixel.y), c.place) << c.pixel.x << "," << c.pixel.y;
        // Turns the one-bit mask into the bit number that pixel_at takes; for example, 0x10
        // becomes 4.
        int bit = 0;
        while ((1 << bit) != c.place.mask) ++bit;
        EXPECT_EQ(memory.pixel_at(c.place.offset, bit), c.pixel) << c.pixel.x << "," << c.pixel.y;
    }
}

// Every pixel of each mode marks its bit in a table of memory_bytes×8 entries. The test fails if
// two pixels share a bit, if a bit lies outside memory, or if pixel_at does not lead back to the
// same pixel.
TEST(VideoMemory, EveryPixelHasItsOwnBitAndBack) {
    for (VideoMode mode : {VideoMode::ega, VideoMode::cga}) {
        const VideoMemory memory = memory_for(mode);
        const ModeInfo& info = mode_info(mode);
        std::vector<bool> used(static_cast<std::size_t>(info.memory_bytes) * 8);
        for (int y = 0; y < info.height_px(); ++y) {
            for (int x = 0; x < info.width_px(); ++x) {
                const PixelPlace place = memory.place_of(x, y);
                ASSERT_LT(place.offset, static_cast<std::size_t>(info.memory_bytes));
                int bit = 0;
                while ((1 << bit) != place.mask) ++bit;
                // Gives the bit's flat index; for example, offset 81 and bit 6 give 654.
                const std::size_t index = place.offset * 8 + static_cast<std::size_t>(bit);
                ASSERT_FALSE(used[index]) << x << "," << y;
                used[index] = true;
                ASSERT_EQ(memory.pixel_at(place.offset, bit), (PixelPoint{x, y}));
            }
        }
    }
}

// pixel_at returns a result that tests false for bits that show no pixel. A CGA bank holds 100
// lines of 80 bytes, so bytes 8000 to 8191 and everything from 8192+8000 up show nothing. EGA's
// 350 lines end at byte 28000.
TEST(VideoMemory, BytesThatShowNoPixelSayNothing) {
    const VideoMemory cga = memory_for(VideoMode::cga);
    EXPECT_FALSE(cga.pixel_at(8000, 7)) << "the gap after the even lines";
    EXPECT_FALSE(cga.pixel_at(8191, 0));
    EXPECT_FALSE(cga.pixel_at(8192 + 8000, 7)) << "past the odd lines";
    EXPECT_FALSE(cga.pixel_at(0x4000, 7)) << "past the memory";
    const VideoMemory ega = memory_for(VideoMode::ega);
    EXPECT_FALSE(ega.pixel_at(350 * 80, 7)) << "below the screen";
    EXPECT_FALSE(memory_for(VideoMode::text_colour).pixel_at(0, 7)) << "text modes keep no pixels";
}

// The value 0b1010 sets pixel 3 (mask 0x10 of byte 0) in planes 1 and 3 only. Reading byte 0 plane
// by plane, with set_read_map choosing the plane, gives 0x10 or 0 by the matching bit of the
// value.
TEST(VideoMemory, BitPOfAnAttributeIsInPlaneP) {
    VideoMemory memory = memory_for(VideoMode::ega);
    memory.set_pixel(3, 0, 0b1010);
    for (int plane = 0; plane < 4; ++plane) {
        std::array<std::uint8_t, 1> byte{};
        memory.set_read_map(static_cast<std::uint8_t>(plane));
        EXPECT_EQ(memory.copy_out(0xA000, 0, byte), 1u);
        EXPECT_EQ(byte[0], (0b1010 >> plane) & 1 ? 0x10 : 0x00) << "plane " << plane;
    }
    EXPECT_EQ(memory.pixel(3, 0), 0b1010);
    EXPECT_EQ(memory.pixel(2, 0), 0);
}

// Mask 0b0101 writes both bytes into planes 0 and 2, then mask 0b1000 writes 0xFF into byte 1 of
// plane 3 alone. Pixel 0 is bit 7 of byte 0, set only in planes 0 and 2, so it reads 0b0101. Pixel
// 15 is bit 0 of byte 1, which plane 3 adds, so it reads 0b1101.
TEST(VideoMemory, MapMaskChoosesThePlanesACopyWrites) {
    VideoMemory memory = memory_for(VideoMode::ega);
    const std::array<std::uint8_t, 2> bytes{0xF0, 0x0F};
    memory.set_map_mask(0b0101);
    EXPECT_EQ(memory.copy_in(0xA000, 0, bytes), 2u);
    memory.set_map_mask(0b1000);
    const std::array<std::uint8_t, 1> last{0xFF};
    memory.copy_in(0xA000, 1, last);
    const std::array<std::array<std::uint8_t, 2>, 4> expected = {{{0xF0, 0x0F}, {0, 0}, {0xF0, 0x0F}, {0, 0xFF}}};
    for (std::uint8_t plane = 0; plane < 4; ++plane) {
        memory.set_read_map(plane);
        std::array<std::uint8_t, 2> read{};
        memory.copy_out(0xA000, 0, read);
        EXPECT_EQ(read, expected[plane]) << "plane " << int(plane);
    }
    EXPECT_EQ(memory.pixel(0, 0), 0b0101);
    EXPECT_EQ(memory.pixel(15, 0), 0b1101);
}

// Copies count only the bytes whose address, segment×16 plus offset, falls inside the mode's
// memory, and copy_out gives 0 for the rest. EGA memory starts at 0xA0000 and spans 64 KB:
// 0xA000:0xFFF0 and 0xA800:0x7FF0 both reach 0xAFFF0, 16 bytes before its end. 0x9FFF:0 starts 16
// bytes early, so 84 of the 100 bytes land. CGA memory spans 16 KB from 0xB8000.
TEST(VideoMemory, ACopyNeverReachesPastVideoMemory) {
    struct Case {
        VideoMode mode;
        std::uint16_t segment;
        std::uint16_t offset;
        std::size_t moved;
    };
    const Case cases[] = {
        {VideoMode::ega, 0xA000, 0, 100},
        {VideoMode::ega, 0xA000, 0xFFF0, 16},    // the end of the segment window
        {VideoMode::ega, 0xA800, 0x7FF0, 16},    // the same end, reached from another segment
        {VideoMode::ega, 0x9FFF, 0, 84},         // starts 16 bytes before the window
        {VideoMode::ega, 0xB800, 0, 0},          // CGA memory in the EGA mode
        {VideoMode::cga, 0xB800, 0x3FF0, 16},    // 16 KB
        {VideoMode::cga, 0xB800, 0x4000, 0},
        {VideoMode::cga, 0xA000, 0, 0},
        {VideoMode::text_colour, 0xB800, 0, 0},  // the cells of text modes are no bytes
    };
    for (const Case& c : cases) {
        VideoMemory memory = memory_for(c.mode);
        std::vector<std::uint8_t> in(100, 0xFF);
        EXPECT_EQ(memory.copy_in(c.segment, c.offset, in), c.moved) << c.segment << ":" << c.offset;
        std::vector<std::uint8_t> out(100, 0x55);
        EXPECT_EQ(memory.copy_out(c.segment, c.offset, out), c.moved) << c.segment << ":" << c.offset;
        // The 0xFF bytes read back are the ones copy_in wrote, so there must be exactly as many as
        // the count returned.
        std::size_t ones = 0;
        for (std::uint8_t byte : out) {
            EXPECT_TRUE(byte == 0xFF || byte == 0) << "bytes outside the window read 0";
            ones += byte == 0xFF;
        }
        EXPECT_EQ(ones, c.moved);
    }
}

TEST(VideoMemory, CgaLinesComeFromTwoBanks) {
    VideoMemory memory = memory_for(VideoMode::cga);
    std::vector<std::uint8_t> image(12200, 0);
    image[80] = 0x80;          // line 2
    image[8192 + 80] = 0x01;   // line 3
    memory.copy_in(0xB800, 0, image);
    EXPECT_EQ(memory.pixel(0, 2), 1);
    EXPECT_EQ(memory.pixel(7, 3), 1);
    EXPECT_EQ(memory.pixel(0, 1), 0);
    memory.move_lines(2, 0, 2);  // lines 2 and 3 up to 0 and 1, each into its bank
    EXPECT_EQ(memory.pixel(0, 0), 1);
    EXPECT_EQ(memory.pixel(7, 1), 1);
}

// reset clears the pixels, sets the map mask to all four planes and the read map to plane 0, and
// raises generation.
TEST(VideoMemory, ResetClearsAndSelectsEveryPlane) {
    VideoMemory memory = memory_for(VideoMode::ega);
    memory.set_pixel(5, 5, 15);
    memory.set_map_mask(1);
    memory.set_read_map(3);
    const auto before = memory.generation();
    memory.reset(mode_info(VideoMode::ega));
    EXPECT_EQ(memory.pixel(5, 5), 0);
    EXPECT_EQ(memory.map_mask(), 0x0F);
    EXPECT_EQ(memory.read_map(), 0);
    EXPECT_GT(memory.generation(), before);
}
