/*
 * Stands between a program and its Backend: it prints to its display, shows the screen through the
 * backend and reads keys. Reads return bytes. An extended key gives its code first (read_line
 * expects 0) and its scan code on the next read, held in pending_scan_. Keys that arrive during
 * pause or wait_frame_for_key wait in typed_. Every read takes the pending scan code first, then
 * typed_, and only then asks the backend. present shows the screen at once, while present_when_due
 * shows it at most every 16 ms; both clear touches_unchecked_.
 */
#include "platform/console.h"

#include <time.h>
#include <utility>

#include "platform/numbers/numbers.h"

namespace platform {

namespace {
// While a program works, the screen is shown at most this often.
constexpr std::chrono::milliseconds present_interval_ms{16};

// The clock's reading as of its last tick: a few times cheaper to read than the exact
// time, and exact enough to pace a screen shown every 16 ms. It runs on the same base as
// the steady clock.
std::chrono::steady_clock::time_point coarse_now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::steady_clock::time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}
}  // namespace

Console::Console(Backend& backend, Adapter adapter) : backend_(backend), display_(adapter) {}

void Console::print_right_aligned(long long value, int width) { print(right_aligned(value, width)); }

void Console::print_number(float value) { print(number_form(value)); }

void Console::beep() {
    ++beeps_;
    backend_.beep();
}

void Console::sound(int frequency_hz, std::chrono::milliseconds length) {
    ++beeps_;
    backend_.sound(frequency_hz, length);
    // Unlike beep, sound waits for the tone's length, so the program goes on only when the speaker
    // would have fallen silent.
    pause(length);
}

void Console::pause(std::chrono::milliseconds length) {
    // When the backend is not attended, the pause returns at once without showing the screen.
    if (!backend_.attended()) return;
    present();
    const auto deadline = std::chrono::steady_clock::now() + length;
    for (;;) {
        // Rounded up, so that a fraction of a millisecond left still waits once instead of passing
        // 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        // Keys pressed during the pause are kept for later reads rather than lost.
        if (const std::optional<Key> key = backend_.next_key(left, false)) typed_.push_back(*key);
    }
}

void Console::present() {
    touches_unchecked_ = 0;
    last_present_ = coarse_now();
    backend_.present(display_);
}

void Console::present_when_due() {
    touches_unchecked_ = 0;
    const auto now = coarse_now();
    if (now - last_present_ >= present_interval_ms) {
        last_present_ = now;
        backend_.present(display_);
    }
}

std::optional<std::uint8_t> Console::take(std::optional<Key> key) {
    if (!key) return std::nullopt;
    // An extended key's scan code is held back for the next read.
    if (key->extended()) pending_scan_ = key->scan;
    return key->code;
}

std::uint8_t Console::read_key() {
    if (pending_scan_) {
        auto scan = *pending_scan_;
        pending_scan_.reset();
        return scan;
    }
    if (!typed_.empty()) {
        const Key key = typed_.front();
        typed_.pop_front();
        return *take(key);
    }
    // Shows the screen before blocking, so the person sees it while the program waits.
    present();
    std::optional<Key> key;
    while (!key) key = backend_.next_key(std::nullopt, false);
    return *take(key);
}

std::optional<std::uint8_t> Console::poll_key() {
    // Buffered keys come first, so a held scan code always comes right after its 0.
    if (pending_scan_ || !typed_.empty()) return read_key();
    // The timeout is zero and nothing is presented, so a busy polling loop does not show the
    // screen on each call.
    return take(backend_.next_key(std::chrono::milliseconds{0}, true));
}

std::optional<std::uint8_t> Console::poll_key_waiting() {
    if (pending_scan_ || !typed_.empty()) return read_key();
    present();
    return take(backend_.next_key(frame_ms, false));
}

std::optional<std::uint8_t> Console::poll_key_waiting(std::chrono::milliseconds up_to) {
    if (pending_scan_ || !typed_.empty()) return read_key();
    // Presents only when the last showing is at least 16 ms old.
    if (coarse_now() - last_present_ >= present_interval_ms) present();
    return take(backend_.next_key(up_to, false));
}

bool Console::wait_frame_for_key() {
    if (pending_scan_ || !typed_.empty()) return true;
    present();
    const std::optional<Key> key = backend_.next_key(frame_ms, false);
    // A key that ends the wait is kept in typed_, so the next read returns it.
    if (key) typed_.push_back(*key);
    return key.has_value();
}

std::string Console::read_line(std::string_view prompt, std::size_t max_length) {
    print(prompt);
    std::string text;
    std::size_t position = 0;
    // The line starts where the prompt left the cursor; start_row moves when drawing scrolls the
    // screen.
    int start_row = display_.text().cursor_row();
    int start_column = display_.text().cursor_column();
    std::size_t shown_length = 0;

    // The line is drawn where the prompt left the cursor; when drawing it scrolls the
    // screen, its start moves up with the rest.
    auto place = [&](std::size_t offset) {
        // Turns an offset in the text into a screen position that wraps at screen_columns. Were
        // screen_columns 80, start column 75 with offset 10 gives linear 84: one row down, column
        // 5.
        long long linear = (start_column - 1) + static_cast<long long>(offset);
        display_.locate(start_row + static_cast<int>(linear / screen_columns),
                       static_cast<int>(linear % screen_columns) + 1);
    };
    auto redraw = [&] {
        display_.locate(start_row, start_column);
        std::string shown = text;
        // Pads with spaces to the length shown last time, so characters left behind by a deletion
        // are blanked.
        if (shown_length > text.size()) shown.append(shown_length - text.size(), ' ');
        display_.print(shown);
        long long end_linear = (start_column - 1) + static_cast<long long>(shown.size());
        // The row of the last character printed; subtracting 1 keeps a line that exactly fills the
        // last column on that row.
        int expected_row = start_row + static_cast<int>((end_linear - 1) / screen_columns);
        const int last_row = display_.text().window_last_row();
        // If printing ran past the window's last row, the screen scrolled, so the start moves up
        // by the overflow. This is done only when the start was inside the window.
        if (!shown.empty() && expected_row > last_row && start_row <= last_row) start_row -= expected_row - last_row;
        shown_length = text.size();
        place(position);
        touched();
    };

    for (;;) {
        std::uint8_t c = read_key();
        if (c == keys::enter) break;
        // A 0 introduces an extended key, whose scan code is the next read; keys the editor does
        // not use are dropped without a redraw.
        if (c == 0) {
            std::uint8_t scan = read_key();
            if (scan == keys::left && position > 0) --position;
            else if (scan == keys::right && position < text.size()) ++position;
            else if (scan == keys::home) position = 0;
            else if (scan == keys::end) position = text.size();
            else if (scan == keys::del && position < text.size()) text.erase(position, 1);
            else continue;
        } else if (c == keys::backspace) {
            // Backspace at the start of the line does nothing.
            if (position == 0) continue;
            text.erase(--position, 1);
        } else if (c == keys::escape) {
            text.clear();
            position = 0;
        } else if (c >= 32 && text.size() < max_length) {
            text.insert(position++, 1, static_cast<char>(c));
        } else {
            continue;
        }
        redraw();
    }
    // Places the cursor after the text's end before line_end, so whatever line_end does starts
    // from the end of the line.
    place(text.size());
    display_.line_end();
    touched();
    return text;
}

}  // namespace platform
