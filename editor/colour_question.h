#pragma once
#include "editor/editor_state.h"

namespace sldraw {

// The chosen colour after an empty answer or 0.
inline constexpr float no_colour_chosen = -1.0f;

// "Use which color? (1-15 )": sets the current colour and the chosen colour from the
// answer, asks again for a number above the top colour number, and leaves the current
// colour as it was (the chosen colour -1) when the answer is empty or 0. In mode "C" the
// user's 2 is colour 0, black.
void colour_question(EditorState& state);

}  // namespace sldraw
