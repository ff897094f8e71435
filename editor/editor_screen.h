#pragma once
// The editor screen around the picture: prompt area, frame, title, notices, legend, menu,
// current-colour swatch and status row. The main loop shows it on every pass; the
// picture inside the frame is never drawn again.
#include "editor/editor_state.h"

namespace sldraw {

void show_editor_screen(EditorState& state);

// The swatch of the status row, graphic modes: a small box filled in `colour`.
void draw_colour_swatch(EditorState& state, float colour);

}  // namespace sldraw
