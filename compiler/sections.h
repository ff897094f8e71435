#pragma once
// The read operations of the sections, called by the dispatcher right after it has taken
// (counted and echoed) the section's heading line. Each reads its section from the current
// input file and returns when the section is complete; on an error in the source it shows
// its message and abandons the compilation instead.

#include <string>

namespace sloom {

struct CompileState;

void read_word_group(CompileState& state);
// Returns with the line that ended the entry (normally the next heading) as the current
// line, which the dispatcher examines next.
void read_command_entry(CompileState& state);
// One body line of a command entry: writes its keyword code, or the line itself.
void translate_body_line(CompileState& state, const std::string& line);
void read_location(CompileState& state);
void read_message(CompileState& state);
void read_message_file_name(CompileState& state);
void read_object(CompileState& state);
void read_remarks(CompileState& state);
void read_serial_name(CompileState& state);
void read_graphics_indicator(CompileState& state);

}  // namespace sloom
