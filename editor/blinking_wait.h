#pragma once
// Waiting for a key while something blinks: the cursor pixel of the graphic modes, the
// cursor cell of character mode.
#include <functional>

#include "editor/keyboard.h"
#include "platform/console.h"

namespace sldraw {

// Waits for a key through the waiting poll, which idles up to a frame each time, and
// calls `toggle` after the first frame without a key and then about nine times a second
// (a steady blink of four to five a second); returns the key. The caller restores what
// it toggled.
KeyPress wait_blinking(platform::Console& console, const std::function<void()>& toggle);

}  // namespace sldraw
