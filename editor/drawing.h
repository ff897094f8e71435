#pragma once
// The editor's drawing in the graphic modes, in drawing coordinates (x 0-630, y 0-349 over
// the whole screen, whatever the mode) and colour numbers as the colour question takes
// them; both are mapped onto the mode's pixels here and nowhere else.
#include "editor/editor_state.h"
#include "pictures/drawing_area.h"

namespace sldraw {

// The frame around the drawing area, in drawing coordinates: its outline is drawn in
// colour 15, and the drawing area is the inside of it.
inline constexpr Position frame_corner{pictures::frame_left, pictures::frame_top};
inline constexpr Position frame_opposite_corner{pictures::frame_right, pictures::frame_bottom};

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
// The circle around `centre` with a radius of `radius` drawing units across, drawn as the
// ellipse that looks round on the 4:3 screen of a PC monitor: `radius` x 639 / 630 pixels
// across, and up and down that times 35/48 in mode "E", 5/12 in mode "C".
void draw_circle(EditorState& state, Position centre, int radius, float colour);
// Boundary fill from `start` in `colour`, up to pixels of that same colour.
void fill_region(EditorState& state, Position start, float colour);

// The drawing clip, for as long as it lives: nothing is drawn outside the frame (its lines
// included), and a fill spreads no further. It goes on every way out of a tool.
class DrawingClip {
public:
    explicit DrawingClip(EditorState& state);
    ~DrawingClip();
    DrawingClip(const DrawingClip&) = delete;
    DrawingClip& operator=(const DrawingClip&) = delete;

private:
    EditorState& state_;
};

}  // namespace sldraw
