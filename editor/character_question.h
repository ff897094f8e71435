#pragma once
#include "editor/editor_state.h"

namespace sldraw {

// "Use which character (###): ": the answer becomes the current character's code, and the
// character with that code (rounded) the current character. An empty answer or 0 leaves
// both as they are. A code that names no character (below 0 or above 255) is run-time
// error 5, for the error screen; the current character stays.
void character_question(EditorState& state);

}  // namespace sldraw
