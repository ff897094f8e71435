#pragma once
// The palette table of mode "E": which EGA colour value (0-63) each attribute shows.
#include "editor/editor_state.h"
#include "pictures/picture_set.h"

namespace sldraw {

// Programs `attribute` of the EGA palette with `value`; the palette table takes the value
// only when the attribute took it. False, with nothing changed, for a value outside 0-63.
bool program_attribute(EditorState& state, int attribute, int value);

// A value as read from a file or typed: rounded to a whole number, halves to even;
// one too large to be a colour value becomes -1, which no attribute takes.
using pictures::colour_value_of;

}  // namespace sldraw
