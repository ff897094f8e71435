#include "editor/drawing.h"

#include "platform/numbers.h"

namespace sldraw {

int drawing_colour(float colour) { return static_cast<int>(platform::whole_in_range(colour, -32768, 32767, 0)); }

// Until the platform has graphics, the graphic modes are never entered.
int pixel_at(EditorState&, Position) { return 0; }
void set_pixel(EditorState&, Position, float) {}
void draw_line(EditorState&, Position, Position, float) {}
void draw_box(EditorState&, Position, Position, float) {}
void fill_box(EditorState&, Position, Position, float) {}

}  // namespace sldraw
