#pragma once
// The questions the tab converter asks before it converts anything.
#include "platform/console.h"
#include "tabconv/tab_converter_state.h"

namespace tabconv {

// Clears the screen and shows the title, the notice and the empty lines around it.
void show_title(platform::Console& console);

// Asks for the source file name into state.file_name; false when the answer is empty,
// which ends the program without touching any file.
bool ask_file_name(platform::Console& console, TabConverterState& state);

// Asks for the tab width into state.tab_width until the answer is a number; false when
// it is 0, which ends the program without touching any file.
bool ask_tab_width(platform::Console& console, TabConverterState& state);

}  // namespace tabconv
