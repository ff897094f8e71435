// A small program on the emulated PC for the window tests: it draws into EGA memory
// (every attribute, a reprogrammed palette entry, bytes poked into single planes, lines,
// an ellipse filled, text), then moves a marker and types text as keys come; Enter goes
// on to CGA and draws there alike; Esc ends it. Every key is noted, one line each, in a
// log file that stays open to the end, so that a test can tell that the files of a
// program ended from the window were closed.
//
//   picture_program [--picture=FILE.png] [--log=FILE] [platform options]
//
// --picture writes the display as a PNG when Esc ends the program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/launcher.h"
#include "platform/screen/png_writer.h"
#include "platform/screen/renderer.h"
#include "platform/files/text_files.h"

namespace {

using platform::Console;
using platform::PixelPoint;

constexpr std::string_view picture_option = "--picture=";
constexpr std::string_view log_option = "--log=";
constexpr std::uint8_t enter = 13;
constexpr std::uint8_t escape = 27;
constexpr int slow_step_px = 1;
constexpr int fast_step_px = 8;
constexpr int marker_size_px = 3;

struct Settings {
    std::string picture;
    std::string log;
};

Settings settings_from(const std::vector<std::string>& arguments) {
    Settings settings;
    for (const std::string& argument : arguments) {
        if (argument.starts_with(picture_option)) settings.picture = argument.substr(picture_option.size());
        if (argument.starts_with(log_option)) settings.log = argument.substr(log_option.size());
    }
    return settings;
}

struct Scene {
    PixelPoint marker;
    int marker_colour;
};

Scene draw_ega(Console& console) {
    const auto& mode = console.display().mode_info();
    // Every attribute as a bar along the top, attribute 3 shown in another colour.
    for (int attribute = 0; attribute < 16; ++attribute) {
        console.filled_box({attribute * 40, 0}, {attribute * 40 + 39, 19}, attribute);
    }
    console.set_palette(3, 0x26);
    // Bytes poked into planes 1 and 2 only: attribute 6 in stripes, eight pixels on, eight off.
    console.set_map_mask(0b0110);
    for (int y = 24; y < 30; ++y) {
        std::vector<std::uint8_t> line(static_cast<std::size_t>(mode.bytes_per_line));
        for (std::size_t i = 0; i < line.size(); i += 2) line[i] = 0xFF;
        console.copy_in(mode.segment, static_cast<std::uint16_t>(y * mode.bytes_per_line), line);
    }
    console.set_map_mask(0b1111);
    console.line({0, 40}, {639, 340}, 12);
    console.box({20, 60}, {300, 200}, 10);
    console.ellipse({450, 200}, 120, mode.round_ratio(), 14);
    console.fill({450, 200}, 9, 14);
    console.set_colours(15, 1);
    console.locate(24, 2);
    console.print("EGA 640x350: ");
    return {{160, 130}, 15};
}

Scene draw_cga(Console& console) {
    const auto& mode = console.display().mode_info();
    // Bytes poked into both banks: the even lines dotted, the odd lines solid.
    for (int y = 10; y < 20; ++y) {
        const std::uint8_t pattern = y % 2 == 0 ? 0xAA : 0xFF;
        const std::vector<std::uint8_t> line(static_cast<std::size_t>(mode.bytes_per_line), pattern);
        const int offset = (y % mode.banks) * mode.bank_size_bytes + (y / mode.banks) * mode.bytes_per_line;
        console.copy_in(mode.segment, static_cast<std::uint16_t>(offset), line);
    }
    console.line({0, 30}, {639, 190}, 1);
    console.box({20, 40}, {300, 150}, 1);
    console.ellipse({450, 110}, 100, mode.round_ratio(), 1);
    console.fill({450, 110}, 1, 1);
    console.set_colours(1, 0);
    console.locate(24, 2);
    console.print("CGA 640x200: ");
    return {{160, 90}, 1};
}

void draw_marker(Console& console, const Scene& scene) {
    console.filled_box(scene.marker, {scene.marker.x + marker_size_px, scene.marker.y + marker_size_px}, scene.marker_colour);
}

// Where the marker goes for a key: the arrows move it a pixel, the keypad digits (Shift
// or NumLock held) eight.
std::optional<PixelPoint> step_for(std::uint8_t code, std::optional<std::uint8_t> scan) {
    if (scan) {
        switch (*scan) {
        case platform::keys::up: return PixelPoint{0, -slow_step_px};
        case platform::keys::down: return PixelPoint{0, slow_step_px};
        case platform::keys::left: return PixelPoint{-slow_step_px, 0};
        case platform::keys::right: return PixelPoint{slow_step_px, 0};
        default: return std::nullopt;
        }
    }
    switch (code) {
    case '8': return PixelPoint{0, -fast_step_px};
    case '2': return PixelPoint{0, fast_step_px};
    case '4': return PixelPoint{-fast_step_px, 0};
    case '6': return PixelPoint{fast_step_px, 0};
    default: return std::nullopt;
    }
}

int run(platform::Pc& pc, const std::vector<std::string>& arguments) {
    const Settings settings = settings_from(arguments);
    std::optional<platform::TextOutput> log;
    if (!settings.log.empty()) log.emplace(pc.files, settings.log);
    Console& console = pc.console;
    if (!console.set_mode(platform::VideoMode::ega)) {
        console.print_line("This program needs an EGA adapter.");
        console.read_key();
        return 1;
    }
    Scene scene = draw_ega(console);
    draw_marker(console, scene);
    bool on_cga = false;
    for (;;) {
        const std::uint8_t code = console.read_key();
        std::optional<std::uint8_t> scan;
        if (code == 0) scan = console.read_key();
        if (log) log->write_line(scan ? "extended " + std::to_string(*scan) : "character " + std::to_string(code));
        if (code == escape) break;
        if (code == enter && !on_cga) {
            on_cga = console.set_mode(platform::VideoMode::cga);
            if (on_cga) scene = draw_cga(console);
            draw_marker(console, scene);
        } else if (auto step = step_for(code, scan)) {
            scene.marker = {scene.marker.x + step->x, scene.marker.y + step->y};
            draw_marker(console, scene);
        } else if (!scan && code >= ' ') {
            console.print(std::string(1, static_cast<char>(code)));
        }
    }
    if (!settings.picture.empty()) {
        platform::RgbImage picture;
        platform::render(console.display(), picture);
        platform::write_png(settings.picture, picture);
    }
    if (log) log->close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LaunchSettings settings;
    settings.options = {picture_option, log_option};
    return platform::launch(argc, argv, run, settings);
}
