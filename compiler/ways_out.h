#pragma once
// The exits of the compiler that skip ordinary returns.

namespace sloom {

// The compilation ends at once (an error in the source, the stop key, the error screen);
// caught once: the loop that shows the start screen.
struct CompilationAbandoned {};

// The program runs again from its start-up, forgetting everything but the command line;
// caught once: the program's top level.
struct StartOver {};

}  // namespace sloom
