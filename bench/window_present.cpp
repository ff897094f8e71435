// What presenting the display in the window costs: a Display driven directly, shown by
// the window face (under Xvfb in bench/window_present.sh). For each case the display is
// changed, the frame interval is let pass (the face draws at most 60 frames a second), and
// the present call alone is timed; it returns once the X server has the pixels.
//
//   window_present [FRAMES]          (DISPLAY must name an X server)
//
// Prints, per case, the median, mean and slowest present in microseconds, and beside it
// what render() alone (the picture every face derives from) takes for the same display.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/window_backend.h"
#include "platform/screen/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Display;

constexpr int default_frames = 200;
// A little more than the face's frame interval, so that every present draws.
constexpr std::chrono::microseconds between_frames{17'500};

struct Case {
    const char* name;
    std::function<void(Display&)> prepare;
    std::function<void(Display&, int frame)> change;  // before each present
};

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Figures {
    double median_us;
    double mean_us;
    double slowest_us;
};

Figures figures_of(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return {times[times.size() / 2], mean, times.back()};
}

void fill_screen(Display& display, int colour) {
    const auto& mode = display.mode_info();
    display.filled_box({0, 0}, {mode.width_px() - 1, mode.height_px() - 1}, colour);
}

void fill_text(Display& display, int frame) {
    display.locate(1, 1);
    display.set_colours(frame % 15 + 1, frame % 8);
    const std::string row(platform::screen_columns, static_cast<char>('A' + frame % 26));
    for (int r = 1; r < platform::screen_rows; ++r) {
        display.locate(r, 1);
        display.print(row);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : default_frames;
    if (auto reason = platform::window_unavailable_reason()) {
        std::fprintf(stderr, "window_present: %s\n", reason->c_str());
        return 2;
    }
    const Case cases[] = {
        {"EGA 640x350, every pixel changed", [](Display& d) { d.set_mode(platform::VideoMode::ega); },
         [](Display& d, int frame) { fill_screen(d, frame % 16); }},
        {"EGA 640x350, one palette entry reprogrammed (every pixel of it)",
         [](Display& d) {
             d.set_mode(platform::VideoMode::ega);
             fill_screen(d, 5);
         },
         [](Display& d, int frame) { d.set_palette(5, frame % 64); }},
        {"CGA 640x200, every pixel changed", [](Display& d) { d.set_mode(platform::VideoMode::cga); },
         [](Display& d, int frame) { fill_screen(d, frame % 2); }},
        {"text 80x25, every cell changed", [](Display&) {}, fill_text},
        {"text 80x25, one character typed",
         [](Display& d) { fill_text(d, 0); },
         [](Display& d, int frame) {
             d.locate(12, frame % 80 + 1);
             d.print(std::string(1, static_cast<char>('a' + frame % 26)));
         }},
        {"EGA 640x350, nothing changed", [](Display& d) { d.set_mode(platform::VideoMode::ega); },
         [](Display&, int) {}},
    };

    auto window = platform::make_window_backend();
    std::printf("| case | present: median | mean | slowest | render() alone: median |\n");
    std::printf("| --- | --- | --- | --- | --- |\n");
    for (const Case& c : cases) {
        Display display;
        c.prepare(display);
        window->present(display);
        std::vector<double> present_times;
        std::vector<double> render_times;
        platform::RgbImage picture;
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_for(between_frames);
            c.change(display, frame);
            const auto before = Clock::now();
            window->present(display);
            present_times.push_back(microseconds(Clock::now() - before));
            const auto render_start = Clock::now();
            platform::render(display, picture);
            render_times.push_back(microseconds(Clock::now() - render_start));
        }
        const Figures shown = figures_of(present_times);
        std::printf("| %s | %.0f us | %.0f us | %.0f us | %.0f us |\n", c.name, shown.median_us, shown.mean_us,
                    shown.slowest_us, figures_of(render_times).median_us);
    }

    // A program at work presents at most every 16 ms (the console's pace); the face shows
    // at most 60 frames a second of it. A present that draws takes far longer than one that
    // finds its frame not yet due, which tells them apart.
    {
        Display display;
        display.set_mode(platform::VideoMode::ega);
        window->present(display);
        constexpr std::chrono::milliseconds console_pace{16};
        constexpr std::chrono::seconds working_time{3};
        constexpr double drawn_threshold_us = 100;
        int drawn = 0;
        int presents = 0;
        const auto start = Clock::now();
        for (int frame = 0; Clock::now() - start < working_time; ++frame) {
            std::this_thread::sleep_until(start + frame * console_pace);
            fill_screen(display, frame % 16);
            const auto before = Clock::now();
            window->present(display);
            ++presents;
            if (microseconds(Clock::now() - before) > drawn_threshold_us) ++drawn;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("\nA program at work presenting every %lld ms: %d of %d presents drawn, %.1f frames a second.\n",
                    static_cast<long long>(console_pace.count()), drawn, presents, drawn / seconds);
    }
    return 0;
}
