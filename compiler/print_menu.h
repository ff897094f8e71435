#pragma once
// The print menu: the two instruction files of the current directory on the printer.

namespace sloom {

struct CompileState;

// Never returns: every way out starts the program over.
[[noreturn]] void print_menu(CompileState& state);

}  // namespace sloom
