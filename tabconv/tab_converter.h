#pragma once
// The tab converter's one run: the dialogue, the conversion and its error screen.
#include "platform/pc.h"

namespace tabconv {

// Returns the program's exit status.
int run_tab_converter(platform::Pc& pc);

}  // namespace tabconv
