#pragma once
// The legend left of the status lines: the palette chart in mode "E", the two colours in
// mode "C", the current character in mode "M".
#include "editor/editor_state.h"

namespace sldraw {

void show_legend(EditorState& state);

// The box of `attribute` in the palette chart, filled in that attribute.
void draw_chart_box(EditorState& state, int attribute);

}  // namespace sldraw
