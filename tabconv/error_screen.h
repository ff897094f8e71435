#pragma once
// Where every run-time failure of the conversion ends.
#include "platform/console.h"
#include "platform/run_time_error.h"
#include "tabconv/tab_converter_state.h"

namespace tabconv {

// Shows the error's number and where the program was; names the temporary file when it
// already holds the whole converted text, so that a failed replacement loses nothing.
void show_error_screen(platform::Console& console, const TabConverterState& state,
                       const platform::RunTimeError& error);

}  // namespace tabconv
