#pragma once
// The compile dialog: which source, the three questions, the compilation and its totals.
#include <string>
#include <string_view>

namespace sloom {

struct CompileState;

// Returns to the caller (the start screen follows) in every case but an abandoned
// compilation, which throws CompilationAbandoned.
void compile_dialog(CompileState& state);

// A name given on the command line as the dialog takes it: letters in capitals, no
// blanks around it (empty when there is nothing but blanks).
std::string command_line_source_name(const std::string& given);
// The source file name as the dialog compiles it: ".ADV" appended unless it ends so.
std::string with_source_extension(std::string name);

// The texts of the totals, shared by the totals screen and a batch build.
inline constexpr std::string_view command_lines_total_text = "Total >COMND lines (must be <16000): ";
inline constexpr std::string_view source_lines_total_text = "Total source lines: ";
// What the totals screen says the command lines must stay below.
inline constexpr long command_lines_limit = 16000;
long command_lines_total(const CompileState& state);

}  // namespace sloom
