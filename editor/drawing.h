#pragma once
// The editor's drawing in the graphic modes, in drawing coordinates (x 0-630, y 0-349 over
// the whole screen, whatever the mode) and colour numbers as the colour question takes
// them; both are mapped onto the mode's pixels here and nowhere else.
#include "editor/editor_state.h"

namespace sldraw {

// The colour number a drawing uses: the number rounded, halves to even. A number the
// mode has no colour for is taken by the adapter as it takes any value: its low bits in
// mode "E" (-1 draws 15), white for every number but 0 in mode "C" (so the cursor pixel of
// colour 2 shows).
int drawing_colour(float colour);

int pixel_at(EditorState& state, Position at);
void set_pixel(EditorState& state, Position at, float colour);
// Both end points included.
void draw_line(EditorState& state, Position from, Position to, float colour);
// The rectangle with opposite corners `a` and `b`: its one-pixel outline, or filled.
void draw_box(EditorState& state, Position a, Position b, float colour);
void fill_box(EditorState& state, Position a, Position b, float colour);

}  // namespace sldraw
