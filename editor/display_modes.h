#pragma once
// The display modes of the editor and how it enters them.
#include "editor/editor_state.h"

namespace sldraw {

// Finds out which adapter the machine has and enters mode "M" (a monochrome adapter),
// "E" (EGA graphics can be set) or "C". Ends the program when no graphics can be set.
void display_mode_setup(EditorState& state);

void enter_cga_mode(EditorState& state);
void enter_character_mode(EditorState& state);

// Quitting: mode "E" sets its graphics mode again, the others the adapter's text mode.
void leave_drawing_mode(EditorState& state);

// Lets drawing reach the whole screen again.
void remove_drawing_clip(EditorState& state);

// The frame of character mode: character 177 around the drawing area, rows 1-13,
// columns 41-80.
void draw_character_frame(platform::Console& console);

}  // namespace sldraw
