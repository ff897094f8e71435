#pragma once
// The console operations the programs call: the text screen, the keyboard and the
// speaker of the emulated PC, presented through whichever backend shows it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backends/backend.h"
#include "platform/placed_text.h"
#include "platform/text_screen.h"

namespace platform {

// About one tick of the PC's timer: how long a waiting poll waits for a key.
inline constexpr std::chrono::milliseconds frame_ms{55};

class Console {
public:
    explicit Console(Backend& backend);

    // Screen.
    void clear() { screen_.clear(); touched(); }
    void set_colours(int foreground, int background) { screen_.set_colours(foreground, background); }
    void locate(int row, int column) { screen_.locate(row, column); touched(); }
    void print(std::string_view text) { screen_.print(text); touched(); }
    // The text at its place, without a line end.
    void print_at(const PlacedText& placed) {
        locate(placed.row, placed.column);
        print(placed.text);
    }
    void print_line(std::string_view text = {}) { screen_.print(text); screen_.line_end(); touched(); }
    void move_to_column(int column) { screen_.move_to_column(column); touched(); }
    void print_right_aligned(long long value, int width);
    void print_number(float value);  // the number form
    void beep();

    const TextScreen& screen() const { return screen_; }
    int beep_count() const { return beeps_; }

    // Keyboard. A key without a character arrives as code 0, then its scan code.
    std::uint8_t read_key();                      // waits for one key press
    std::optional<std::uint8_t> poll_key();       // never waits (a program at work)
    std::optional<std::uint8_t> poll_key_waiting();  // waits up to one frame (a program idling)
    // Waits up to one frame for a key without taking it (a program idling between two
    // drawings): the key stays in the keyboard buffer for the next read or poll. True when
    // a key is waiting.
    bool wait_frame_for_key();
    // Prints the prompt, lets the user type and edit a line (Backspace, Left/Right,
    // Home/End, Del; Esc clears), ends at Enter with a line end; returns the text.
    std::string read_line(std::string_view prompt, std::size_t max_length = 255);

    // Shows the screen now (before a long computation, or at the end of a program).
    void present();

private:
    // Presents at most once a frame while the program works. Called for every change, so
    // the clock is looked at only now and then.
    void touched() {
        if (++touches_unchecked_ >= touches_per_clock_look) present_when_due();
    }
    void present_when_due();
    std::optional<std::uint8_t> take(std::optional<Key> key);

    Backend& backend_;
    TextScreen screen_;
    std::optional<std::uint8_t> pending_scan_;  // second half of an extended key
    std::optional<Key> buffered_;               // typed, not yet read (wait_frame_for_key)
    int beeps_ = 0;
    std::chrono::steady_clock::time_point last_present_{};
    // A program at work changes the screen millions of times a second; reading the clock
    // on every change would cost more than the change.
    static constexpr int touches_per_clock_look = 32;
    int touches_unchecked_ = 0;  // changes since the clock was last looked at
};

}  // namespace platform
