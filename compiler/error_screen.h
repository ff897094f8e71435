#pragma once
// The screens for failures that no part of the compiler catches itself.

namespace sloom {

struct CompileState;

// Shows the error number and the step where it happened, waits for Enter twice, and
// abandons the compilation (throws CompilationAbandoned): the start screen follows.
[[noreturn]] void general_error_screen(CompileState& state, int error_number);

// Any failure while printing: closes every file, explains, waits for a key and starts
// the program over (throws StartOver).
[[noreturn]] void printout_failure_screen(CompileState& state);

}  // namespace sloom
