#pragma once
// The one state record of the compiler: what lives for the whole run (until the program
// starts over) and what lives for one compilation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "compiler/game_file_set.h"
#include "compiler/likely_mistakes.h"
#include "compiler/line_count.h"
#include "compiler/source_place.h"
#include "compiler/steps.h"
#include "compiler/substring_filter.h"
#include "compiler/word_table.h"
#include "platform/pc.h"
#include "platform/files/text_files.h"

namespace sloom {

class Reporter;

enum class MonitorType { not_chosen, colour, mono };

// The source being read: the main source file or an include file, one open at a time.
struct SourceInput {
    platform::TextInput file;
    std::string file_name;        // the name it was opened by, for messages
    bool in_include = false;
    // The main source file while an include file is read: put aside where its reading
    // stopped (after the include's name line), so that going back to it opens nothing.
    platform::TextInput main_file;
    std::string include_name;     // the last name read after an >INCLU heading
    std::string current_line;     // the line read last, as much of it as is kept
    long long line_length = 0;    // of the current line as read, of which the start is kept
    long long line_start = 0;     // where a current line longer than what is kept begins in the file
    long long line_number = 0;    // the physical line of the file where the current line stands
};

// What one compilation collects and counts; reset when a compilation starts.
struct Compilation {
    std::string source_name;      // main source file name, ends in ".ADV"
    std::string base_name;
    std::string drive_prefix;     // "B:"
    bool source_display = false;

    LineCount source_line_count;
    // The count as last drawn: while its row is unchanged since and the colours are the
    // same, only the digits that change need drawing again.
    struct DrawnCount {
        std::uint64_t row_changes = 0;
        int foreground = -1;
        int background = -1;
    };
    std::optional<DrawnCount> drawn_line_count;
    long first_command_mark = 0;
    long command_entry_count = 0;
    long groups_count = 0;        // shown after "WORDS:"
    long objects_count = 0;       // shown after "OBJECTS:"

    // The word group being read and the word file's last record number.
    long word_record_count = 0;
    int slot_count = 0;
    std::array<std::string, 4> pending_words;  // encoded; empty = unused slot
    bool do_seen = false;                      // of the command entry being read

    // Settings that reach the header file (the serial name goes there as it is read).
    std::optional<std::string> message_file_name;  // as read
    std::optional<char> graphics_indicator;

    // The section being read: where its heading stands and, for a location, a message or
    // an object, where its number stands and how it was written. A batch build points
    // there when the source causes a run-time error.
    struct Section {
        SourcePlace heading;
        SourcePlace number_place;
        std::string number_text;
    } section;
    MistakeWatch mistakes;

    // Include files met, to stop a compilation that would read the same lines for ever.
    std::vector<long long> main_file_includes_begun;  // lines of the main file, sorted
    std::unordered_set<std::string> includes_begun;    // elsewhere: "FILE:LINE"
    long ends_of_include = 0;

    // Going back at >ENDIN to the first line of the main file that holds the include's
    // name. Searched from the start of the file while that costs little; once the searches
    // have read the file many times over, a filter of the lines before each name line tells
    // when none of them holds the name, which is nearly always: the name line itself is
    // then the line, known without a search.
    struct IncludeSearch {
        long long bytes_searched = 0;
        std::optional<SubstringFilter> earlier_lines;  // the main file's lines before `filtered_to`
        long long filtered_to = 0;
        long long name_line_start = -1;   // of the include being read, in the main file (-1: elsewhere)
        bool name_line_is_first = false;  // for the include being read: no earlier line holds its name
    } include_search;
};

// Strings used again from line to line and section to section, so that reading a
// source of millions of lines allocates next to nothing per line. What they hold
// matters only within the step that fills them.
struct Scratch {
    std::string encoded_line;  // an encoded line that is checked but not kept
    std::string encoded_text;  // the encoded text of a location or message
    std::string rest_of_line;  // a piece of a long line, read again from the file
    std::string encoded_piece; // the encoded form of a piece of a line
};

struct CompileState {
    CompileState(platform::Pc& pc_, Reporter& reporter_, std::string command_line_name_ = {})
        : pc(pc_), reporter(reporter_), command_line_name(std::move(command_line_name_)) {}

    platform::Pc& pc;
    Reporter& reporter;             // the dialog's or a batch build's
    std::string command_line_name;  // the name given after the program name, as given

    MonitorType monitor = MonitorType::not_chosen;
    int logo_colour = 0;
    Step step = Step::start_up;

    Compilation compilation;
    SourceInput source;
    GameFileSet files;
    WordTable words;
    Scratch scratch;
};

inline void enter_step(CompileState& state, Step step) { state.step = step; }

// Closes the compiled game file set and the source file, whatever is open.
inline void close_all_files(CompileState& state) {
    state.source.file.close();
    state.files.close();
}

}  // namespace sloom
