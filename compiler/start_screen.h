#pragma once
// The monitor question at start-up and the start screen with its logo and menu.

namespace sloom {

struct CompileState;

// Asks for the monitor type and sets its colours. False when the user ends the program
// with Enter.
bool start_sequence(CompileState& state);

enum class StartChoice { compile, print, quit };

// Shows the start screen until a menu key comes: C or M set the monitor type, its colours
// and a clear screen (compile); Q sets the monitor's colours and clears (quit).
StartChoice start_screen(CompileState& state);

// The colours of the chosen monitor type (the plain colours when none is chosen).
void set_monitor_colours(CompileState& state);

}  // namespace sloom
