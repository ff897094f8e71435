#pragma once
#include "editor/editor_state.h"

namespace sldraw {

// Where every run-time failure that no tool catches ends: the screen cleared (the picture
// is lost, the mode stays), the error number and the step where it happened, a line
// typed to go on; then the screen is cleared for a new pass of the main loop.
void error_screen(EditorState& state, int error_number);

}  // namespace sldraw
