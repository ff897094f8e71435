#pragma once
// sldraw, the graphic editor: one run from start-up to quitting.
#include "platform/pc.h"

namespace sldraw {

// Returns the program's exit status.
int run_editor(platform::Pc& pc);

}  // namespace sldraw
