/*
 * Checks that a Console in graphic modes hands its display to the backend, refuses modes its
 * adapter lacks, and draws typed and printed text into pixels. It also checks that planar video
 * memory copies out and back in, and that a text window scrolls only its own pixels.
 * WatchingBackend records the mode and generation of each display it is given and feeds keys from
 * a queue. cell_is_blank reads the pixels of one text cell back through the console. Each test
 * sets a graphic mode before it draws anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

#include "platform/console.h"
#include "platform/screen/font.h"

using namespace platform;

namespace {
// A face that notes what it was shown and types the keys it is given.
class WatchingBackend : public Backend {
public:
    // The keys are queued once here and handed out in order, one for each call to next_key.
    explicit WatchingBackend(std::deque<Key> keys = {}) : keys_(std::move(keys)) {}
    // Only the mode and generation are kept, so a test can tell that the most recent state of the
    // display, after its last change, was presented.
    void present(const Display& display) override {
        shown_modes.push_back(display.mode());
        last_generation = display.generation();
    }
    // The timeout and flag are ignored: a queued key comes back at once, and an empty queue gives
    // nullopt without waiting.
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds>, bool) override {
        if (keys_.empty()) return std::nullopt;
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }
    void beep() override {}

    std::vector<VideoMode> shown_modes;
    std::uint64_t last_generation = 0;

private:
    std::deque<Key> keys_;
};

// Cells are 8 pixels wide and cell_height_px tall, and rows and columns count from 1. For example,
// row 19, column 40 starts at x = 312, y = 18 * cell_height_px. The first pixel that is not 0 ends
// the scan with false.
bool cell_is_blank(const Console& console, int row, int column) {
    const ModeInfo& m = console.display().mode_info();
    for (int line = 0; line < m.cell_height_px; ++line)
        for (int x = 0; x < 8; ++x)
            if (console.pixel({(column - 1) * 8 + x, (row - 1) * m.cell_height_px + line}) != 0) return false;
    return true;
}
}  // namespace

TEST(ConsoleGraphics, TheBackendIsShownTheWholeDisplay) {
    // The one queued key lets read_key return, and present must already have seen the pixel set
    // just before it.
    WatchingBackend backend({keys::character('x')});
    Console console(backend);
    ASSERT_TRUE(console.set_mode(VideoMode::ega));
    console.set_pixel({3, 3}, 9);
    EXPECT_EQ(console.read_key(), 'x');
    ASSERT_FALSE(backend.shown_modes.empty());
    EXPECT_EQ(backend.shown_modes.back(), VideoMode::ega);
    // Equal generations show that the backend was given the display as it was after set_pixel, not
    // an older frame.
    EXPECT_EQ(backend.last_generation, console.display().generation());
}

// The BIOS byte at bios_video_port_offset differs between a colour adapter and a monochrome one.
TEST(ConsoleGraphics, AModeTheAdapterLacksIsRefused) {
    WatchingBackend backend;
    Console cga(backend, Adapter::cga);
    EXPECT_EQ(cga.bios_byte(bios_video_port_offset), 0xD4);
    EXPECT_FALSE(cga.set_mode(VideoMode::ega));
    EXPECT_TRUE(cga.set_mode(VideoMode::cga));
    Console mono(backend, Adapter::mono);
    EXPECT_EQ(mono.bios_byte(bios_video_port_offset), 0xB4);
    EXPECT_FALSE(mono.set_mode(VideoMode::cga));
    // The refused mode set leaves the monochrome console in the text mode it started in.
    EXPECT_EQ(mono.display().mode(), VideoMode::text_mono);
}

TEST(ConsoleGraphics, ATypedLineIsDrawnIntoThePixels) {
    // The keys a, b, backspace and enter should give the line "a", because backspace removes the
    // b.
    WatchingBackend backend({keys::character('a'), keys::character('b'), keys::character(keys::backspace),
                             keys::character(keys::enter)});
    Console console(backend);
    ASSERT_TRUE(console.set_mode(VideoMode::cga));
    console.set_colours(15, 0);
    // The prompt "? " fills columns 40 and 41, so the a lands in column 42 and the rubbed-out b in
    // column 43.
    console.locate(19, 40);
    EXPECT_EQ(console.read_line("? "), "a");
    EXPECT_EQ(console.screen().cell(19, 42).code, 'a');
    EXPECT_EQ(console.screen().cell(19, 43).code, ' ');
    EXPECT_FALSE(cell_is_blank(console, 19, 40)) << "the prompt's question mark";
    EXPECT_FALSE(cell_is_blank(console, 19, 42)) << "the a";
    // Rubbing out must clear the b's pixels as well as its cell code.
    EXPECT_TRUE(cell_is_blank(console, 19, 43)) << "the b, rubbed out";
}

TEST(ConsoleGraphics, PlanesCopyOutAndBackIn) {
    WatchingBackend backend;
    Console console(backend);
    ASSERT_TRUE(console.set_mode(VideoMode::ega));
    // The box covers pixels 0 to 15 of the top line in colour 0b0110, so only planes 1 and 2 hold
    // set bits.
    console.filled_box({0, 0}, {15, 0}, 0b0110);
    std::array<std::array<std::uint8_t, 2>, 4> planes{};
    for (std::uint8_t p = 0; p < 4; ++p) {
        console.set_read_map(p);
        // Sixteen pixels at 8 per byte make 2 bytes per plane, and copy_out reports that it copied
        // 2.
        EXPECT_EQ(console.copy_out(0xA000, 0, planes[p]), 2u);
    }
    // The second mode set clears the screen, so any pixel found afterwards must have come from
    // copy_in.
    ASSERT_TRUE(console.set_mode(VideoMode::ega));
    for (std::uint8_t p = 0; p < 4; ++p) {
        // Each mask selects a single plane, so each saved array goes back only into the plane it
        // was read from.
        console.set_map_mask(static_cast<std::uint8_t>(1 << p));
        console.copy_in(0xA000, 0, planes[p]);
    }
    console.set_map_mask(0x0F);
    EXPECT_EQ(console.pixel({0, 0}), 0b0110);
    EXPECT_EQ(console.pixel({15, 0}), 0b0110);
    // Only 2 bytes per plane were copied back, so pixel 16 stays 0.
    EXPECT_EQ(console.pixel({16, 0}), 0);
}

// Text below a picture scrolls the pixels of its rows and never those of the picture.
TEST(ConsoleGraphics, AWindowBelowAPictureScrollsItsPixelsOnly) {
    // The same steps run in both graphic modes, each with its own cell height and pixel values.
    for (const VideoMode mode : {VideoMode::ega, VideoMode::cga}) {
        WatchingBackend backend;
        Console console(backend);
        ASSERT_TRUE(console.set_mode(mode));
        const ModeInfo& m = console.display().mode_info();
        // The box fills the pixels of text rows 1 to 13 with colour 1, leaving row 14 as a gap
        // above the window.
        console.filled_box({0, 0}, {m.width_px() - 1, 13 * m.cell_height_px - 1}, 1);
        console.set_colours(15, 0);
        // The window spans rows 15 to 25, which is 11 rows, so printing 11 lines forces exactly
        // one scroll.
        console.set_text_window(15, 25);
        for (int line = 0; line < 11; ++line) console.print_line("#");
        // pixel_value maps colour 1 to the value the mode actually stores, so the check works in
        // both modes.
        EXPECT_EQ(console.pixel({5, 13 * m.cell_height_px - 1}), m.pixel_value(1)) << m.name << ": the picture stays";
        EXPECT_TRUE(cell_is_blank(console, 14, 1)) << m.name;
        EXPECT_FALSE(cell_is_blank(console, 15, 1)) << m.name << ": the lines moved up inside the window";
        EXPECT_FALSE(cell_is_blank(console, 24, 1)) << m.name;
        EXPECT_TRUE(cell_is_blank(console, 25, 1)) << m.name << ": the last row was blanked by the scroll";
        // Setting the mode again must put the window back to the full scrolling area.
        ASSERT_TRUE(console.set_mode(mode));
        EXPECT_EQ(console.screen().window_first_row(), 1) << m.name << ": a mode set ends the window";
        EXPECT_EQ(console.screen().window_last_row(), scrolling_rows) << m.name;
    }
}
