/*
 * Shows the monitor-type question and the start screen, and keeps the chosen monitor type in the
 * compile state, from which set_monitor_colours derives the console colours. start_sequence asks
 * until C, M or Enter comes. start_screen draws the framed screen once, then loops: each pass
 * shows the two logo renderings in turn, each in the next logo colour, with a short pause after
 * each. Menu keys are read only in the pause after the second rendering, so a key typed earlier
 * waits in the keyboard buffer until then.
 */
#include "compiler/start_screen.h"

#include "compiler/colours.h"
#include "compiler/compile_state.h"
#include "compiler/logo.h"
#include "compiler/screen_helpers.h"

namespace sloom {

namespace {

constexpr int highest_logo_colour = 15;

constexpr platform::PlacedText monitor_question{12, 26, "Color or Mono monitor (C/M)? "};

constexpr int frame_bottom = 24;
constexpr int frame_right = 80;
constexpr int slogan_row = 17;
constexpr std::string_view slogan = "The ultimate stand-alone adventure system";
constexpr int arrows_row = 24;
constexpr std::string_view left_arrow = "---->";
constexpr int right_arrow_column = 76;
constexpr std::string_view right_arrow = "<----";
constexpr int menu_row = 24;
constexpr std::string_view menu_text = "Enter monitor type: C-color  M-mono or  P-print instructions   Q-quit";
constexpr platform::PlacedText version_text{20, 70, "ver C.4"};

// The logo changes a few times a second: after each rendering the screen waits up to this
// many frames, and stops waiting as soon as a key comes.
constexpr int logo_pause_frames = 4;

void choose_monitor(CompileState& state, MonitorType type) {
    state.monitor = type;
    set_monitor_colours(state);
}

void show_rendering(CompileState& state, const std::array<std::string, logo_rows>& rendering) {
    auto& console = state.pc.console;
    // Logo colours run 1 to 15 and wrap: 14 gives 15, 15 gives 1. Each rendering takes the next
    // colour, so the two renderings of a pass differ.
    state.logo_colour = state.logo_colour >= highest_logo_colour ? 1 : state.logo_colour + 1;
    console.set_colours(state.logo_colour, black);
    for (int row = 0; row < logo_rows; ++row) {
        console.locate(logo_top_row + row, logo_column);
        console.print(rendering[row]);
    }
}

void draw_start_screen(platform::Console& console) {
    console.set_colours(plain_foreground, black);
    console.clear();
    // The double-line frame takes the whole 24-by-80 screen, so row 24 holds both its bottom edge
    // and the arrows and menu printed below.
    framed_box(console, 1, 1, frame_bottom, frame_right, static_cast<int>(BoxStyle::double_line));
    centred_line(console, slogan_row, slogan);
    console.locate(arrows_row, 1);
    console.set_colours(blinking_white, black);
    console.print(left_arrow);
    console.move_to_column(right_arrow_column);
    console.print(right_arrow);
    console.set_colours(plain_foreground, black);
    centred_line(console, menu_row, menu_text);
    console.set_colours(plain_foreground, black);
    console.print_at(version_text);
}

// The pause after the first rendering of a logo step: the keyboard is looked at only after
// the second, so a key typed now waits in the keyboard buffer and cuts the pause short.
void pause_keeping_keys(platform::Console& console) {
    // Up to logo_pause_frames frames, ended early when wait_frame_for_key reports a key.
    for (int frame = 0; frame < logo_pause_frames; ++frame)
        if (console.wait_frame_for_key()) return;
}

// A menu key folded to a capital, or nothing after the pause.
std::optional<char> menu_key(platform::Console& console) {
    for (int frame = 0; frame < logo_pause_frames; ++frame) {
        // A key outside C, M, P and Q beeps but does not end the pause; polling goes on for the
        // frames that are left.
        const auto key = poll_key_press_waiting(console);
        if (!key) continue;
        const char choice = fold_capital(*key);
        if (choice == 'C' || choice == 'M' || choice == 'P' || choice == 'Q') return choice;
        console.beep();
    }
    // With no menu key in the pause, start_screen shows the logo again.
    return std::nullopt;
}

}  // namespace

// Any type other than colour, the unchosen one included, takes the plain colours.
void set_monitor_colours(CompileState& state) {
    if (state.monitor == MonitorType::colour) {
        state.pc.console.set_colours(colour_foreground, colour_background);
    } else {
        state.pc.console.set_colours(plain_foreground, black);
    }
}

bool start_sequence(CompileState& state) {
    enter_step(state, Step::start_sequence);
    auto& console = state.pc.console;
    for (;;) {
        console.print_at(monitor_question);
        const char key = read_key_press(console);
        // Enter leaves without a monitor type being set.
        if (key == platform::keys::enter) return false;
        if (key == 'C' || key == 'c') {
            choose_monitor(state, MonitorType::colour);
            return true;
        }
        if (key == 'M' || key == 'm') {
            choose_monitor(state, MonitorType::mono);
            return true;
        }
        // Any other key beeps and the question is printed again.
        console.beep();
    }
}

StartChoice start_screen(CompileState& state) {
    enter_step(state, Step::start_screen);
    auto& console = state.pc.console;
    draw_start_screen(console);
    for (;;) {
        show_rendering(state, logo_rendering_one());
        pause_keeping_keys(console);
        show_rendering(state, logo_rendering_two());
        const auto key = menu_key(console);
        if (!key) continue;
        switch (*key) {
            case 'P': return StartChoice::print;
            case 'Q':
                // The logo colour is replaced by the monitor's before the clear.
                set_monitor_colours(state);
                console.clear();
                return StartChoice::quit;
            default:
                // Only C or M reach here, as menu_key returns nothing else and P and Q are handled
                // above.
                choose_monitor(state, *key == 'C' ? MonitorType::colour : MonitorType::mono);
                console.clear();
                return StartChoice::compile;
        }
    }
}

}  // namespace sloom
