#include "editor/display_modes.h"

#include "editor/screen_text.h"
#include "editor/ways_out.h"

namespace sldraw {

namespace {

constexpr std::uint8_t frame_character = 177;
constexpr int frame_top_row = 1;
constexpr int frame_bottom_row = 13;
constexpr int frame_left_column = 41;
constexpr int frame_right_column = 80;
constexpr int frame_width = frame_right_column - frame_left_column + 1;

constexpr Position character_mode_start{60, 6};
constexpr int character_mode_top_colour = 1;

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

// Until the platform has graphics, every machine works in character mode.
void display_mode_setup(EditorState& state) {
    StepScope step(state, Step::display_setup);
    enter_character_mode(state);
}

void enter_cga_mode(EditorState& state) { enter_character_mode(state); }

void leave_drawing_mode(EditorState&) {}

void remove_drawing_clip(EditorState&) {}

}  // namespace sldraw
