#pragma once
// The cursor waits: the cursor shown blinking at its place until the user presses ENTER
// or a key above "9" (a letter, most punctuation, a function key), moved inside the frame
// by the direction keys meanwhile. The key that ends the wait is left in the last key;
// the picture is unchanged.
#include "editor/editor_state.h"

namespace sldraw {

// The form of the current mode.
void cursor_wait(EditorState& state);

// Graphic modes: the cursor is one pixel. A navigation key moves 1 drawing unit, a typed
// direction digit 5.
void graphic_cursor_wait(EditorState& state);

// Character mode: the cursor is one text cell; every move is one cell.
void character_cursor_wait(EditorState& state);

}  // namespace sldraw
