#pragma once
// The console operations the programs call: the display (text screen, video modes,
// palette, video memory, drawing), the keyboard and the speaker of the emulated PC,
// presented through whichever backend shows it.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/screen/placed_text.h"
#include "platform/screen/display.h"

namespace platform {

// About one tick of the PC's timer: how long a waiting poll waits for a key.
inline constexpr std::chrono::milliseconds frame_ms{55};

class Console {
public:
    explicit Console(Backend& backend, Adapter adapter = Adapter::ega);

    // Screen. In a graphic mode the characters are drawn into the pixels as well.
    void clear() { display_.clear(); touched(); }
    void set_colours(int foreground, int background) { display_.set_colours(foreground, background); }
    void locate(int row, int column) { display_.locate(row, column); touched(); }
    void print(std::string_view text) { display_.print(text); touched(); }
    // Every byte shown as its character, CR included (pictures made of characters).
    void print_glyphs(std::string_view codes) { display_.print_glyphs(codes); touched(); }
    // The text at its place, without a line end.
    void print_at(const PlacedText& placed) {
        locate(placed.row, placed.column);
        print(placed.text);
    }
    void print_line(std::string_view text = {}) { display_.print(text); display_.line_end(); touched(); }
    void move_to_column(int column) { display_.move_to_column(column); touched(); }
    // Only rows `first_row` to `last_row` scroll from now on (text below a picture), until
    // the next mode is set; the cursor goes to the first of them. See TextScreen::set_window.
    void set_text_window(int first_row, int last_row) {
        display_.set_text_window(first_row, last_row);
        touched();
    }
    void print_right_aligned(long long value, int width);
    void print_number(float value);  // the number form
    void beep();
    // A tone of `frequency_hz` for `length`; the program waits while it sounds (as pause()).
    // Counted as a beep.
    void sound(int frequency_hz, std::chrono::milliseconds length);

    const TextScreen& screen() const { return display_.text(); }
    const Display& display() const { return display_; }
    int beep_count() const { return beeps_; }

    // Display hardware: the BIOS byte at 0x463 tells the adapter; a mode that the
    // adapter cannot show is not set (false). See Display for each operation.
    std::uint8_t bios_byte(std::uint16_t offset) const { return display_.bios_byte(offset); }
    bool set_mode(VideoMode mode) { return changed(display_.set_mode(mode)); }
    bool set_palette(int attribute, int value) { return changed(display_.set_palette(attribute, value)); }
    void set_map_mask(std::uint8_t planes) { display_.set_map_mask(planes); }
    void set_read_map(std::uint8_t plane) { display_.set_read_map(plane); }
    std::size_t copy_out(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> out) const {
        return display_.copy_out(segment, offset, out);
    }
    std::size_t copy_in(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> in) {
        return changed(display_.copy_in(segment, offset, in));
    }

    // Graphics, in physical pixels under the clip (LogicalWindow maps a program's own
    // coordinates onto them).
    void set_clip(int x0, int y0, int x1, int y1) { display_.set_clip(x0, y0, x1, y1); }
    void remove_clip() { display_.remove_clip(); }
    void clear_clip() { display_.clear_clip(); touched(); }
    int pixel(PixelPoint at) const { return display_.pixel(at); }
    void set_pixel(PixelPoint at, int colour) { display_.set_pixel(at, colour); touched(); }
    void line(PixelPoint from, PixelPoint to, int colour) { display_.line(from, to, colour); touched(); }
    void box(PixelPoint a, PixelPoint b, int colour) { display_.box(a, b, colour); touched(); }
    void filled_box(PixelPoint a, PixelPoint b, int colour) { display_.filled_box(a, b, colour); touched(); }
    void ellipse(PixelPoint centre, double horizontal_radius_px, double vertical_ratio, int colour) {
        display_.ellipse(centre, horizontal_radius_px, vertical_ratio, colour);
        touched();
    }
    void fill(PixelPoint start, int fill_colour, int border_colour) {
        display_.fill(start, fill_colour, border_colour);
        touched();
    }

    // Keyboard. A key without a character arrives as code 0, then its scan code.
    std::uint8_t read_key();                      // waits for one key press
    std::optional<std::uint8_t> poll_key();       // never waits (a program at work)
    std::optional<std::uint8_t> poll_key_waiting();  // waits up to one frame (a program idling)
    // Waits up to `up_to` for a key: a program that paces its own work (a spray of dots)
    // waits out each step here, so that it never keeps the machine busy and a key ends the
    // wait at once. The screen is shown when it was last shown a frame or more ago, so
    // that short steps do not redraw it more often than a frame.
    std::optional<std::uint8_t> poll_key_waiting(std::chrono::milliseconds up_to);
    // Waits up to one frame for a key without taking it (a program idling between two
    // drawings): the key stays in the keyboard buffer for the next read or poll. True when
    // a key is waiting.
    bool wait_frame_for_key();
    // Prints the prompt, lets the user type and edit a line (Backspace, Left/Right,
    // Home/End, Del; Esc clears), ends at Enter with a line end; returns the text.
    std::string read_line(std::string_view prompt, std::size_t max_length = 255);

    // Lets `length` pass, the screen shown; keys typed meanwhile wait in the keyboard
    // buffer for the next read. Without a person watching (a key script) it returns at once.
    void pause(std::chrono::milliseconds length);
    // Whether a person watches the screen and types the keys (see Backend::attended).
    bool attended() const { return backend_.attended(); }

    // Shows the screen now (before a long computation, or at the end of a program).
    void present();

private:
    // Presents at most once a frame while the program works. Called for every change, so
    // the clock is looked at only now and then.
    void touched() {
        if (++touches_unchecked_ >= touches_per_clock_look) present_when_due();
    }
    void present_when_due();
    template <typename Result>
    Result changed(Result result) {
        touched();
        return result;
    }
    std::optional<std::uint8_t> take(std::optional<Key> key);

    Backend& backend_;
    Display display_;
    std::optional<std::uint8_t> pending_scan_;  // second half of an extended key
    std::deque<Key> typed_;                     // typed, not yet read (wait_frame_for_key, pause)
    int beeps_ = 0;
    std::chrono::steady_clock::time_point last_present_{};
    // A program at work changes the screen millions of times a second; reading the clock
    // on every change would cost more than the change.
    static constexpr int touches_per_clock_look = 32;
    int touches_unchecked_ = 0;  // changes since the clock was last looked at
};

}  // namespace platform
