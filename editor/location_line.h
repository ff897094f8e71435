#pragma once
// The location line under the frame: where the cursor stands.
#include "platform/console.h"

namespace sldraw {

// "CURRENT LOCATION: " on row 16 from column 50, then the two numbers, each right-aligned
// in `width` columns and followed by a blank.
void show_location_line(platform::Console& console, int first, int second, int width = 3);

}  // namespace sldraw
