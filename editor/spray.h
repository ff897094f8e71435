#pragma once
// The spray: random dots in the current colour around the cursor, while the cursor can
// still be moved, until ESC. Runs under the drawing clip that the paint tool has set.
#include <chrono>

#include "editor/editor_state.h"

namespace sldraw {

// The spray's speed counts rewrites of the location line before each dot; each rewrite
// lasts this long, waited out for a key. Speed 1 so sprays 200 dots a second, speed 20
// ten.
inline constexpr std::chrono::milliseconds spray_rewrite_ms{5};
// Speed 0 (an empty answer) rewrites nothing and sprays a dot every millisecond: as fast
// as the eye can follow the dots, yet the machine mostly waits.
inline constexpr std::chrono::milliseconds fastest_spray_dot_ms{1};

// The time a dot of the spray takes at `speed`.
std::chrono::milliseconds spray_pace(float speed);

void spray(EditorState& state);

}  // namespace sldraw
