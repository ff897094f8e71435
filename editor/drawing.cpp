/*
 * Maps the editor's drawing coordinates and colour numbers onto the current mode's pixels and
 * hands each drawing call to the console. Every operation converts its positions with physical(),
 * which scales a Position from the fixed 630 by 349 logical window using the display's current
 * mode info. Every colour goes through drawing_colour(), which makes the float a whole int.
 * DrawingClip sets the console's clip to the frame's pixel rectangle when it is built and lifts it
 * when it is destroyed.
 */
#include "editor/drawing.h"

#include <limits>

#include "editor/display_modes.h"
#include "platform/numbers/numbers.h"
#include "platform/screen/logical_coordinates.h"

namespace sldraw {

namespace {

// The whole screen, whatever the mode: a picture covers the same part of it in "E" and "C".
constexpr platform::LogicalWindow drawing_window{630, 349};

// The mode info is read at each call, so after a mode change the next drawing already uses the new
// pixel grid.
platform::PixelPoint physical(const EditorState& state, Position at) {
    return platform::to_physical(state.pc.console.display().mode_info(), drawing_window, at.x, at.y);
}

}  // namespace

// The limits are int's own minimum and maximum, widened to long long for whole_in_range, so the
// rounded value fits the cast; 2.5 gives 2 and 3.5 gives 4.
int drawing_colour(float colour) {
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    return static_cast<int>(platform::whole_in_range(colour, lowest, highest, 0));
}

int pixel_at(EditorState& state, Position at) { return state.pc.console.pixel(physical(state, at)); }

void set_pixel(EditorState& state, Position at, float colour) {
    state.pc.console.set_pixel(physical(state, at), drawing_colour(colour));
}

void draw_line(EditorState& state, Position from, Position to, float colour) {
    state.pc.console.line(physical(state, from), physical(state, to), drawing_colour(colour));
}

void draw_box(EditorState& state, Position a, Position b, float colour) {
    state.pc.console.box(physical(state, a), physical(state, b), drawing_colour(colour));
}

void fill_box(EditorState& state, Position a, Position b, float colour) {
    state.pc.console.filled_box(physical(state, a), physical(state, b), drawing_colour(colour));
}

// Only the radius is scaled here, horizontally by x_scale; the vertical squash comes from
// mode.round_ratio(), which is passed to the ellipse.
void draw_circle(EditorState& state, Position centre, int radius, float colour) {
    const platform::ModeInfo& mode = state.pc.console.display().mode_info();
    state.pc.console.ellipse(physical(state, centre), radius * drawing_window.x_scale(mode), mode.round_ratio(),
                             drawing_colour(colour));
}

void fill_region(EditorState& state, Position start, float colour) {
    // The same value is both the paint colour and the boundary colour, so the fill stops at pixels
    // already in the colour it paints.
    const int fill = drawing_colour(colour);
    state.pc.console.fill(physical(state, start), fill, fill);
}

// The corners are converted with the mode in force at construction, so the clip matches the frame
// only if the mode was entered first.
DrawingClip::DrawingClip(EditorState& state) : state_(state) {
    const platform::PixelPoint a = physical(state, frame_corner);
    const platform::PixelPoint b = physical(state, frame_opposite_corner);
    state.pc.console.set_clip(a.x, a.y, b.x, b.y);
}

// This lifts clipping for the whole screen; it does not bring back any clip that was set before
// this one.
DrawingClip::~DrawingClip() { remove_drawing_clip(state_); }

}  // namespace sldraw
