#pragma once
// Reading the adventure source: the current input file (the main source file or an include
// file), whole lines and data items, and the common line step that counts, shows, echoes
// and encodes each line a section reads.
#include <functional>
#include <string>
#include <string_view>

#include "compiler/source_place.h"

namespace sloom {

struct CompileState;

// The row where source lines are echoed and where section errors are shown.
inline constexpr int echo_row = 24;

// The most of a source line kept in memory: more than any field, name or message holds.
// The rest of a longer line stays in the file and is read again, piece by piece, by the
// steps that need all of it (the echo, the encoding check, the serial name), so that a
// line of any length takes bounded memory. Messages quote what is kept.
inline constexpr std::size_t kept_line_length = std::size_t{1} << 16;

// A line on its way through the echo or the common line step: the characters `kept` in
// memory; then, when it stands for the current line (`rest_of_current_line`) and the
// reader kept only the start of that, the rest of it from the file; then `end` (the CR
// that ends a description line).
struct StepLine {
    std::string_view kept;
    bool rest_of_current_line = false;
    std::string_view end = {};
};

// Receives the encoded form of a line in pieces, in order.
using EncodedPieces = std::function<void(std::string_view encoded)>;

// Makes the named file the current input file, read from its first line (run-time error
// when it cannot be opened); the file read before is closed.
void open_input_file(CompileState& state, const std::string& name);

// The next line of the current input file into the current line (run-time error 62 past
// its end), returned as well; at most kept_line_length characters of it are kept.
const std::string& read_source_line(CompileState& state);
// True when the current line as read was longer than what is kept of it.
bool current_line_is_cut(const CompileState& state);
// Hands the rest of the current line beyond what is kept to `take`, piece by piece;
// nothing when the line was kept whole.
void for_rest_of_current_line(CompileState& state, const std::function<void(std::string_view)>& take);
bool source_at_end(CompileState& state);

// Data items of the current input file (skipping blanks and empty lines before them).
// `text` receives the number's characters as read.
float read_number_item(CompileState& state, std::string* text = nullptr);
std::string read_text_item(CompileState& state);

// Counts the line, shows the count at row 1 column 73, echoes the line at row 24 when
// source display is on (not lines beginning with ">C" or ">D"), leaves the cursor at
// row 24 column 1, and returns the encoded form. A character without one is run-time
// error 5; a batch build reports it as an error in the source.
std::string common_line_step(CompileState& state, std::string_view line);
// The same, with the encoded form appended to `encoded`. Of a line longer than what is
// kept, every character is echoed and checked, the kept part and the end encoded.
void common_line_step(CompileState& state, std::string_view line, std::string& encoded);
void common_line_step(CompileState& state, const StepLine& line, std::string& encoded);
// The same, the whole encoded form handed to `take` in pieces.
void common_line_step(CompileState& state, const StepLine& line, const EncodedPieces& take);

// Adds 1 to the source line count and shows it at row 1 column 73 (the lines the command
// section counts itself).
void count_source_line(CompileState& state);
// Shows a line at row 24 column 1 followed by a line end when source display is on (and
// hands it to the run's reporter); leaves the cursor at row 24 column 1.
void echo_source_line(CompileState& state, std::string_view line);
void echo_source_line(CompileState& state, const StepLine& line);

// Where the current line stands, and the same as text for batch messages: "CAVE.ADV:12".
SourcePlace current_place(const CompileState& state);
std::string source_position(const CompileState& state);

// Notes where the heading of the section about to be read stands.
void note_section_heading(CompileState& state);
// Reads the number of a location, a message or an object as a number item, and notes
// where it stands and how it was written.
float read_section_number_item(CompileState& state);

}  // namespace sloom
