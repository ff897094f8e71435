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
    std::string include_name;     // the last name read after an >INCLU heading
    std::string current_line;     // the line read last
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

    // Settings that reach the header file.
    std::optional<std::string> serial_name;        // encoded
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
    std::unordered_set<std::string> includes_begun;  // the places of the >INCLU lines met
    long ends_of_include = 0;
};

// Strings used again from line to line and section to section, so that reading a
// source of millions of lines allocates next to nothing per line. What they hold
// matters only within the step that fills them.
struct Scratch {
    std::string stepped_line;  // a line as it goes through the common line step
    std::string encoded_line;  // an encoded line that is checked but not kept
    std::string encoded_text;  // the encoded text of a location or message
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
