#include "editor/display_modes.h"

#include <string_view>

#include "editor/palette_table.h"
#include "editor/screen_text.h"
#include "editor/ways_out.h"
#include "pictures/drawing_area.h"
#include "platform/screen/display.h"
#include "platform/screen/video_mode.h"

namespace sldraw {

namespace {

using pictures::frame_bottom_row;
using pictures::frame_character;
using pictures::frame_left_column;
using pictures::frame_right_column;
using pictures::frame_top_row;
constexpr int frame_width = frame_right_column - frame_left_column + 1;

constexpr Position character_mode_start{60, 6};
constexpr int character_mode_top_colour = 1;

// The BIOS reports a monochrome adapter by the low byte of its controller's port.
constexpr std::uint8_t monochrome_port_low_byte = 0xB4;

constexpr int ega_top_colour = 15;
constexpr int cga_top_colour = 2;
// Attribute 8 shows black in the editor's palette, so that a picture can be erased to it.
constexpr int black_attribute = 8;
constexpr int black_value = 0;
constexpr Position graphic_start{480, 87};  // the middle of the drawing area
constexpr float ega_start_colour = 15.0f;
constexpr float cga_start_colour = 1.0f;

constexpr std::string_view no_graphics = "This program requires CGA or EGA graphics ability.";
// The program could not start its work: the machine lacks what it needs.
constexpr int no_graphics_status = 1;

void common_graphic_setup(EditorState& state) {
    state.cursor = graphic_start;
    state.current_colour = state.mode == Mode::ega ? ega_start_colour : cga_start_colour;
}

void enter_ega_mode(EditorState& state) {
    StepScope step(state, Step::enter_ega);
    state.mode = Mode::ega;
    state.top_colour = ega_top_colour;
    // Entry 0 keeps what it had.
    for (int attribute = 1; attribute < palette_size; ++attribute) program_attribute(state, attribute, attribute);
    program_attribute(state, black_attribute, black_value);
    common_graphic_setup(state);
}

}  // namespace

void draw_character_frame(platform::Console& console) {
    for (int row : {frame_top_row, frame_bottom_row})
        show_repeated(console, row, frame_left_column, frame_character, frame_width);
    for (int row = frame_top_row; row <= frame_bottom_row; ++row) {
        show_character(console, row, frame_left_column, frame_character);
        show_character(console, row, frame_right_column, frame_character);
    }
}

void enter_character_mode(EditorState& state) {
    StepScope step(state, Step::enter_character_mode);
    // The screen mode itself stays: from mode "C" the characters go onto the CGA screen.
    state.pc.console.clear();
    state.mode = Mode::character;
    state.top_colour = character_mode_top_colour;
    state.cursor = character_mode_start;
    state.current_character = full_block;
    state.current_character_code = full_block;
    draw_character_frame(state.pc.console);
}

void display_mode_setup(EditorState& state) {
    StepScope step(state, Step::display_setup);
    auto& console = state.pc.console;
    if (console.bios_byte(platform::bios_video_port_offset) == monochrome_port_low_byte) {
        enter_character_mode(state);
        return;
    }
    if (!console.set_mode(platform::VideoMode::ega)) {
        enter_cga_mode(state);
        return;
    }
    enter_ega_mode(state);
}

void enter_cga_mode(EditorState& state) {
    StepScope step(state, Step::enter_cga);
    auto& console = state.pc.console;
    if (!console.set_mode(platform::VideoMode::cga)) {
        console.clear();
        console.beep();
        console.print_line(no_graphics);
        throw EditorEnds{no_graphics_status};
    }
    state.mode = Mode::cga;
    state.top_colour = cga_top_colour;
    common_graphic_setup(state);
}

void leave_drawing_mode(EditorState& state) {
    auto& console = state.pc.console;
    if (state.mode == Mode::ega)
        console.set_mode(platform::VideoMode::ega);
    else
        console.set_mode(platform::text_mode_of(console.display().adapter()));
}

void remove_drawing_clip(EditorState& state) { state.pc.console.remove_clip(); }

}  // namespace sldraw
