#pragma once
// The print menu: the two instruction files on the printer, each the current directory's
// or else the kit's own.

namespace sloom {

struct CompileState;

// Never returns: every way out starts the program over.
[[noreturn]] void print_menu(CompileState& state);

}  // namespace sloom
