#pragma once
// Switching the reading to an include file at >INCLU and back to the main source file
// at >ENDIN.

namespace sloom {

struct CompileState;

// Reads the include file name line and makes that file the current input file.
void begin_include(CompileState& state);
// Reopens the main source file and skips to the line after the first one that holds the
// include file's name.
void end_include(CompileState& state);

}  // namespace sloom
