#pragma once
#include "editor/editor_state.h"

namespace sldraw {

// One pass of the main loop: the editor screen shown again, the cursor wait, and the
// command its key stands for run (a key the mode offers no command for beeps).
void main_loop_pass(EditorState& state);

}  // namespace sldraw
