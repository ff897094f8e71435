#pragma once
// Likely mistakes in a source that compiles: keywords that swallow their operand or hide
// behind a blank, record numbers used twice or far beyond the others, messages lost to a
// late >MSGFL, more command lines than a game can hold. None of them stops the compilation
// or changes a file; the run's reporter hears of each (a batch build warns, the dialog's
// screens stay as they are).
#include <array>
#include <string_view>
#include <unordered_map>

#include "compiler/source_place.h"

namespace sloom {

struct CompileState;
struct Keyword;

// The record files that take their record numbers from the source.
enum class NumberedRecord { location, message, object };
inline constexpr std::size_t numbered_record_kinds = 3;

// What the checks remember through one compilation.
struct MistakeWatch {
    // For each kind, the record numbers written so far and where the first of each stands.
    std::array<std::unordered_map<long long, SourcePlace>, numbered_record_kinds> written;
    // Whether a file has been said to grow too large (said once for each).
    std::array<bool, numbered_record_kinds> large_file_told{};
    // Messages written so far into the game's own message file.
    long own_file_messages = 0;
};

// A body line of a command entry as the entry uses it (its first 20 characters), with the
// keyword it begins with, if any.
void check_body_line(CompileState& state, std::string_view line, const Keyword* keyword);

// A record about to be written under the number read for the section being read.
void check_record_number(CompileState& state, NumberedRecord kind, float number);

// A >MSGFL section, before the game's own message file goes with the messages in it.
void check_message_file_switch(CompileState& state);

// The compilation has finished: the command lines it counted.
void check_command_lines_total(CompileState& state);

}  // namespace sloom
