#pragma once
// Likely mistakes in a source that compiles: keywords that swallow their operand or hide
// behind a blank, record numbers used twice or far beyond the others, messages lost to a
// late >MSGFL, more command lines than a game can hold. None of them stops the compilation
// or changes a file; the run's reporter hears of each (a batch build warns, the dialog's
// screens stay as they are).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/source_place.h"

namespace game_files {
struct Keyword;
}

namespace sloom {

struct CompileState;
using game_files::Keyword;

// The record files that take their record numbers from the source.
enum class NumberedRecord { location, message, object };
inline constexpr std::size_t numbered_record_kinds = 3;

// The mistakes that can recur through a source, each told a few times at most: a source
// that makes one of them throughout (indented with tabs, numbered in circles) gets a few
// warnings of it, not thousands.
enum class RecurringMistake {
    operand_on_keyword_line,
    operand_begins_with_keyword,
    indented_keyword,
    location_written_again,
    message_written_again,
    object_written_again,
};
inline constexpr std::size_t recurring_mistake_kinds = 6;
inline constexpr int times_told = 10;

// What the checks remember through one compilation, in memory that stays small whatever
// the source: a few bytes for each record number up to the highest written.
struct MistakeWatch {
    // Record numbers up to this remember where they were first written; above it (where
    // no adventure numbers its records) only that they were.
    static constexpr long long placed_records = 65536;
    struct FirstWrite {
        long long line = 0;
        std::uint32_t file = 0;  // in file_names
        bool written = false;
    };
    struct Written {
        std::vector<FirstWrite> placed;  // [record - 1], up to placed_records
        std::vector<bool> above;         // [record - placed_records - 1]
    };
    std::array<Written, numbered_record_kinds> written;
    // The files that hold first writes, and their numbers.
    std::vector<std::string> file_names;
    std::unordered_map<std::string, std::uint32_t> file_numbers;
    // How often each recurring mistake has been told.
    std::array<int, recurring_mistake_kinds> told{};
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
