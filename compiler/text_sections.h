#pragma once
// What locations, messages and remark blocks share: the number that opens a location or
// a message, and texts of lines up to a line that begins with "<", which closes the text
// and belongs to it.
#include <cstddef>
#include <string>
#include <string_view>

namespace sloom {

struct CompileState;

// The number of a location or message, read as a data item and taken through the common
// line step in its number form. A number of 0 stops the compilation with `bad_number_text`.
float read_section_number(CompileState& state, std::string_view bad_number_text);

// Where a text's encoded lines go: appended to `text` with a carriage return ending each,
// of which no more than `kept_length` characters are kept (nothing is stored beyond a
// record's length, so a text of any length takes bounded memory). Without a text, the
// lines of a remark block are encoded as they stand, to be checked, and kept nowhere.
struct TextStore {
    std::string* text = nullptr;
    std::size_t kept_length = 0;
};

// Reads the lines up to and including the closing line, each through the common line
// step. A line that begins with ">" means the closing line is missing: the error is shown
// under `error_title` and the compilation abandoned.
void read_closed_text(CompileState& state, std::string_view error_title, TextStore store);

}  // namespace sloom
