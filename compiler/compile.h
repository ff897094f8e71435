#pragma once
// One compilation: the main source file read section by section into the compiled game
// file set.
#include <string>

namespace sloom {

struct CompileState;

// Sets up a fresh compilation of `source_name` (ends in ".ADV"): counters and settings
// unset, the word table emptied. Display and drive are set by the caller afterwards.
void start_compilation(CompileState& state, const std::string& source_name);

// Opens the source and the set, dispatches every section and writes the header file.
// Returns when the compilation is finished (the set still open); throws
// CompilationAbandoned when it is abandoned.
void compile(CompileState& state);

}  // namespace sloom
