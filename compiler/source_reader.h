#pragma once
// Reading the adventure source: the current input file (the main source file or an include
// file), whole lines and data items, and the common line step that counts, shows, echoes
// and encodes each line a section reads.
#include <string>
#include <string_view>

#include "compiler/source_place.h"

namespace sloom {

struct CompileState;

// The row where source lines are echoed and where section errors are shown.
inline constexpr int echo_row = 24;

// Makes the named file the current input file, read from its first line (run-time error
// when it cannot be opened); the file read before is closed.
void open_input_file(CompileState& state, const std::string& name);

// The next line of the current input file into the current line (run-time error 62 past
// its end), returned as well.
const std::string& read_source_line(CompileState& state);
bool source_at_end(CompileState& state);

// Data items of the current input file (skipping blanks and empty lines before them).
// `text` receives the number's characters as read.
float read_number_item(CompileState& state, std::string* text = nullptr);
std::string read_text_item(CompileState& state);

// Counts the line, shows the count at row 1 column 73, echoes the line at row 24 when
// source display is on (not lines beginning with ">C" or ">D"), leaves the cursor at
// row 24 column 1, and returns the encoded form (run-time error 5 for a character
// without one).
std::string common_line_step(CompileState& state, std::string_view line);
// The same, with the encoded form appended to `encoded`.
void common_line_step(CompileState& state, std::string_view line, std::string& encoded);

// Adds 1 to the source line count and shows it at row 1 column 73 (the lines the command
// section counts itself).
void count_source_line(CompileState& state);
// Shows a line at row 24 column 1 followed by a line end when source display is on (and
// hands it to the run's reporter); leaves the cursor at row 24 column 1.
void echo_source_line(CompileState& state, std::string_view line);

// Where the current line stands, and the same as text for batch messages: "CAVE.ADV:12".
SourcePlace current_place(const CompileState& state);
std::string source_position(const CompileState& state);

// Notes where the heading of the section about to be read stands.
void note_section_heading(CompileState& state);
// Reads the number of a location, a message or an object as a number item, and notes
// where it stands and how it was written.
float read_section_number_item(CompileState& state);

}  // namespace sloom
