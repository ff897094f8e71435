#include "platform/backends/window_backend.h"
#include "platform/backends/window_x11_errors.h"

#include <SDL.h>
#include <errno.h>  // program_invocation_short_name

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/backends/terminal_signals.h"
#include "platform/backends/window_frame.h"
#include "platform/backends/window_keys.h"
#include "platform/program_end.h"
#include "platform/screen/renderer.h"

namespace platform {
namespace {

constexpr const char* no_display_reason =
    "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
constexpr const char* unreachable_display = "the window system cannot be reached";
constexpr const char* window_refused = "the window system refused a window: ";
constexpr const char* window_closed_reason = "window closed";

// A monitor of the time refreshed 60 times a second; drawing more often shows nothing more.
constexpr std::chrono::microseconds frame_interval{16'667};
// A signal cannot end SDL's wait for events (it may reach another of SDL's threads), so
// the wait ends this often to look whether one came: that long at most, Ctrl-C in the
// terminal that started the program takes to end it.
constexpr std::chrono::milliseconds longest_wait{250};
// A program at work polls for a key far more often than anyone types; looking at the
// window's events costs a round of system calls, so a poll that never waits (and a
// present) looks at most this often. Keys typed meanwhile wait in the window system.
constexpr std::chrono::milliseconds working_look_interval{5};

bool environment_names(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The window systems SDL may open a window on, each where the environment names a display
// of it. SDL's other drivers (a console's frame buffer, a window in memory only) show
// nobody anything.
struct WindowSystem {
    const char* display_variable;
    const char* sdl_driver;
};
constexpr WindowSystem window_systems[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};

// Starts SDL's video on the first window system that answers; the reason when none does.
std::optional<std::string> start_video() {
    std::string failures;
    for (const WindowSystem& system : window_systems) {
        if (!environment_names(system.display_variable)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, system.sdl_driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return std::nullopt;
        failures += std::string(failures.empty() ? " (" : "; ") + system.display_variable + "=" +
                    std::getenv(system.display_variable) + ": " + SDL_GetError();
    }
    if (failures.empty()) return no_display_reason;
    return unreachable_display + failures + ")";
}

void set_hints() {
    // A program waiting for a key must not keep the desktop awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Signals are the backend's own business (WindowSignals); SDL would make every one a
    // quit event, telling neither which signal came nor leaving a background job's
    // ignored Ctrl-C ignored.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A desktop compositor keeps working while the window is shown: it is no game.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

bool layout_is_direct(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0;
}

WindowPixels pixels_of(SDL_Surface& surface) {
    return WindowPixels{static_cast<std::uint32_t*>(surface.pixels), surface.pitch / 4, surface.w, surface.h,
                        PixelLayout{surface.format->Rshift, surface.format->Gshift, surface.format->Bshift}};
}

SDL_Rect sdl_rect(const WindowRect& rect) { return SDL_Rect{rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

std::optional<std::string> window_unavailable_reason() {
    set_hints();
    // Before SDL starts, so that SDL hands the X connection back to this handler when it
    // closes the connection, which is where such an error arrives.
    pass_over_errors_about_gone_windows();
    if (auto failure = start_video()) return failure;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::nullopt;
}

std::unique_ptr<Backend> make_window_backend() {
    return std::make_unique<WindowBackend>(program_invocation_short_name);
}

WindowBackend::WindowBackend(const std::string& title) {
    set_hints();
    // Before SDL starts, so that SDL hands the X connection back to this handler when it
    // closes the connection, which is where such an error arrives.
    pass_over_errors_about_gone_windows();
    if (auto failure = start_video()) throw std::runtime_error(*failure);

    // X11 sends the window's pixels itself (through shared memory), rows at a time; SDL
    // would otherwise go through OpenGL, which without a graphics card means a software
    // renderer with threads of its own for every frame. Other window systems need it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const int width = mode_info(VideoMode::text_colour).width_px();
    int scale = 1;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = opening_scale(usable.w, usable.h, width);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                               monitor_height_px(width) * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        const std::string reason = std::string(window_refused) + SDL_GetError();
        SDL_Quit();
        throw std::runtime_error(reason);
    }
    right_alt_is_altgr_ = SDL_GetKeyFromScancode(SDL_SCANCODE_RALT) == SDLK_MODE;
    SDL_StartTextInput();
}

WindowBackend::~WindowBackend() {
    beeper_.close();
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
    SDL_DestroyWindow(window_);
    // All of SDL, the connections it opened on its own (the desktop's message bus) too.
    SDL_Quit();
}

void WindowBackend::throw_if_ended() const {
    if (const int signal_number = signals_.ending_signal()) {
        throw ProgramEnd{signal_number == SIGINT ? exit_status::interrupted : exit_status_for_signal(signal_number),
                         interrupted_reason};
    }
    switch (ending_) {
    case Ending::none:
        return;
    case Ending::window_closed:
        throw ProgramEnd{exit_status::interrupted, window_closed_reason};
    case Ending::interrupted:
        throw ProgramEnd{exit_status::interrupted, interrupted_reason};
    }
}

// --- Showing the display.

bool WindowBackend::cursor_shows(Clock::time_point now) const {
    return display_ != nullptr && !display_->mode_info().graphic && blink_shows(now - opened_, cursor_blink_half_period);
}

bool WindowBackend::blinking_text_hidden(Clock::time_point now) const {
    return blinking_text_ && !blink_shows(now - opened_, text_blink_half_period);
}

bool WindowBackend::frame_wanted(Clock::time_point now) const {
    if (display_ == nullptr) return false;
    return redraw_whole_ || display_ != drawn_display_ || display_->generation() != drawn_generation_ ||
           cursor_shows(now) != drawn_cursor_ || blinking_text_hidden(now) != drawn_text_hidden_;
}

void WindowBackend::present(const Display& display) {
    throw_if_ended();
    display_ = &display;
    // A program that works for long without asking for keys still gets its window
    // redrawn when uncovered or resized, and ended when it is closed.
    const auto now = Clock::now();
    look_at_events(now);
    throw_if_ended();
    draw_frame_when_due(now);
}

void WindowBackend::draw_frame_when_due(Clock::time_point now) {
    if (frame_wanted(now) && now >= next_frame_due_) draw_frame(now);
}

void WindowBackend::draw_frame(Clock::time_point now) {
    if (display_ != drawn_display_ || display_->generation() != drawn_generation_) {
        render(*display_, picture_);
        blinking_text_ = has_blinking_text(*display_);
        drawn_display_ = display_;
        drawn_generation_ = display_->generation();
    }
    frame_ = picture_;
    drawn_text_hidden_ = blinking_text_hidden(now);
    if (drawn_text_hidden_) hide_blinking_text(*display_, frame_);
    drawn_cursor_ = cursor_shows(now);
    if (drawn_cursor_) draw_text_cursor(*display_, frame_);
    const bool whole = redraw_whole_ || frame_.width_px != shown_.width_px || frame_.height_px != shown_.height_px;
    send_to_window(whole);
    redraw_whole_ = false;
    // Frames keep to a grid of 60 a second, so that a program presenting every 16 ms while
    // it works is shown at 60 frames, not every other time at 30; after a pause the grid
    // starts again from now.
    next_frame_due_ += frame_interval;
    if (next_frame_due_ <= now) next_frame_due_ = now + frame_interval;
}

// Enlarges what changed since the last frame (everything when `whole`) into the window's
// pixels and hands the window system only those rows.
void WindowBackend::send_to_window(bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;  // nothing to draw on (a minimised window may have none); the next frame tries again
    SDL_Surface* target = surface;
    if (!layout_is_direct(*surface->format)) {
        if (canvas_ == nullptr || canvas_->w != surface->w || canvas_->h != surface->h) {
            if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
            canvas_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
            if (canvas_ == nullptr) return;
            whole = true;
        }
        target = canvas_;
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    const WindowPixels pixels = pixels_of(*target);
    const WindowRect place = picture_place(pixels.width_px, pixels.height_px, frame_.width_px);
    std::vector<SDL_Rect> rects;
    if (whole) {
        clear_around(place, pixels);
        scale_rows(frame_, 0, frame_.height_px, place, pixels);
    } else {
        for (const RowRun& run : changed_rows(shown_, frame_)) {
            const WindowRect rect = scale_rows(frame_, run.first, run.end, place, pixels);
            if (rect.width > 0 && rect.height > 0) rects.push_back(sdl_rect(rect));
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (target == canvas_) {
        // Rare enough (a window system without 32-bit pixels) to convert the whole window.
        SDL_BlitSurface(canvas_, nullptr, surface, nullptr);
        whole = whole || !rects.empty();
    }
    if (whole)
        SDL_UpdateWindowSurface(window_);
    else if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    std::swap(shown_, frame_);
}

void WindowBackend::toggle_full_screen() {
    const Uint32 flags = full_screen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, flags) == 0) full_screen_ = !full_screen_;
    redraw_whole_ = true;
}

// --- Keys and the window's other events.

void WindowBackend::handle(const SDL_Event& event) {
    using Kind = WindowKeyOutcome::Kind;
    switch (event.type) {
    case SDL_QUIT:
        if (ending_ == Ending::none) ending_ = Ending::window_closed;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE && ending_ == Ending::none) ending_ = Ending::window_closed;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
            redraw_whole_ = true;
        }
        break;
    case SDL_KEYMAPCHANGED:
        right_alt_is_altgr_ = SDL_GetKeyFromScancode(SDL_SCANCODE_RALT) == SDLK_MODE;
        break;
    case SDL_KEYDOWN: {
        const SDL_Keysym& pressed = event.key.keysym;
        const WindowKeyOutcome outcome =
            window_key_outcome(pressed.scancode, pressed.sym, WindowKeyState{pressed.mod, right_alt_is_altgr_});
        drop_text_ = outcome.kind != Kind::text;
        switch (outcome.kind) {
        case Kind::key:
            keys_.push_back(outcome.key);
            break;
        case Kind::interrupt:
            if (ending_ == Ending::none) ending_ = Ending::interrupted;
            break;
        case Kind::toggle_full_screen:
            if (event.key.repeat == 0) toggle_full_screen();
            break;
        case Kind::text:
        case Kind::nothing:
            break;
        }
        break;
    }
    case SDL_TEXTINPUT:
        if (!drop_text_) {
            for (const Key& key : keys_from_text(event.text.text)) keys_.push_back(key);
        }
        break;
    default:
        break;
    }
}

void WindowBackend::take_pending_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

bool WindowBackend::look_at_events(Clock::time_point now) {
    if (now - last_look_ < working_look_interval) return false;
    last_look_ = now;
    take_pending_events();
    return true;
}

std::optional<WindowBackend::Clock::time_point> WindowBackend::next_wake(std::optional<Clock::time_point> deadline,
                                                                         Clock::time_point now) const {
    std::optional<Clock::time_point> wake = deadline;
    auto earliest = [&wake](Clock::time_point when) { wake = wake ? std::min(*wake, when) : when; };
    if (frame_wanted(now)) earliest(next_frame_due_);
    // The cursor's blinking, which blinking text keeps step with.
    if (display_ != nullptr && !display_->mode_info().graphic) {
        const auto half_periods = (now - opened_) / cursor_blink_half_period;
        earliest(opened_ + (half_periods + 1) * cursor_blink_half_period);
    }
    if (auto check = beeper_.next_check()) earliest(*check);
    return wake;
}

std::optional<Key> WindowBackend::next_key(std::optional<std::chrono::milliseconds> timeout,
                                           [[maybe_unused]] bool working) {
    if (timeout && timeout->count() == 0 && keys_.empty()) {
        throw_if_ended();
        if (!look_at_events(Clock::now())) return std::nullopt;
    }
    std::optional<Clock::time_point> deadline;
    if (timeout) deadline = Clock::now() + *timeout;
    for (;;) {
        throw_if_ended();
        if (!keys_.empty()) {
            const Key key = keys_.front();
            keys_.pop_front();
            return key;
        }
        const auto now = Clock::now();
        draw_frame_when_due(now);
        beeper_.close_when_done();
        if (deadline && now >= *deadline) return std::nullopt;

        const auto wake = std::min(next_wake(deadline, now).value_or(now + longest_wait), now + longest_wait);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - now);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, wait.count()))) != 0) {
            handle(event);
            take_pending_events();
        }
    }
}

void WindowBackend::sound(int frequency_hz, std::chrono::milliseconds length) {
    if (!beeper_.tone(frequency_hz, length)) SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

void WindowBackend::beep() {
    if (!beeper_.beep()) SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

}  // namespace platform
