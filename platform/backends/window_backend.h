#pragma once
// The emulated PC shown in a window of its own (SDL2): the display drawn as a PC monitor
// shows it (text modes as EGA text, graphic modes as their pixels) at a whole scale of
// the monitor's 4:3 shape, keys read through the PC key table, the beep as a tone.
// Closing the window, Ctrl-C, SIGTERM and SIGHUP end the program as in the terminal:
// the stack unwinds and every file is closed.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/backends/window_scaling.h"
#include "platform/backends/window_signals.h"
#include "platform/backends/window_sound.h"
#include "platform/screen/rgb_image.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace platform {

// Why no window can be opened here (no display named in the environment, the window
// system unreachable), as a sentence; nothing when one can.
std::optional<std::string> window_unavailable_reason();

// Opens the window, titled with the program's name. Throws std::runtime_error with the
// reason when it cannot.
std::unique_ptr<Backend> make_window_backend();

class WindowBackend final : public Backend {
public:
    explicit WindowBackend(const std::string& title);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Draws what changed, at most 60 frames a second; a frame that comes too soon is
    // drawn when its time comes, by the next present or while waiting for a key.
    void present(const Display& display) override;
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds> timeout, bool working) override;
    // A tone; a flash of the window when there is no sound device.
    void beep() override;
    // The tone through the sound device; a flash of the window when there is none.
    void sound(int frequency_hz, std::chrono::milliseconds length) override;

private:
    using Clock = std::chrono::steady_clock;

    void throw_if_ended() const;
    void handle(const SDL_Event& event);
    void take_pending_events();
    // Takes the pending events unless that was done less than a moment ago; whether it did.
    bool look_at_events(Clock::time_point now);
    bool frame_wanted(Clock::time_point now) const;
    bool cursor_shows(Clock::time_point now) const;
    bool blinking_text_hidden(Clock::time_point now) const;
    void draw_frame_when_due(Clock::time_point now);
    void draw_frame(Clock::time_point now);
    void send_to_window(bool whole);
    std::optional<Clock::time_point> next_wake(std::optional<Clock::time_point> deadline, Clock::time_point now) const;
    void toggle_full_screen();

    SDL_Window* window_ = nullptr;
    WindowSignals signals_;
    Beeper beeper_;
    const Clock::time_point opened_ = Clock::now();

    const Display* display_ = nullptr;  // the last one presented; the console keeps it alive
    std::uint64_t drawn_generation_ = 0;
    const Display* drawn_display_ = nullptr;
    bool drawn_cursor_ = false;
    bool blinking_text_ = false;     // the display drawn last has blinking characters
    bool drawn_text_hidden_ = false;
    bool redraw_whole_ = true;       // the window's surface is new, resized or uncovered
    bool frame_pending_ = false;     // a change waits for its frame
    Clock::time_point next_frame_due_{};
    RgbImage picture_;               // render() of the display
    RgbImage frame_;                 // the picture with the cursor: what the window should show
    RgbImage shown_;                 // what it shows
    SDL_Surface* canvas_ = nullptr;  // 32-bit pixels for a window whose own are not

    std::deque<Key> keys_;       // read but not yet asked for
    bool drop_text_ = false;     // the last key press was delivered as a key: its text is not typed
    bool right_alt_is_altgr_ = false;
    bool full_screen_ = false;
    enum class Ending { none, window_closed, interrupted };
    Ending ending_ = Ending::none;
    Clock::time_point last_look_{};  // at the events, by a present or a poll that never waits
};

}  // namespace platform
