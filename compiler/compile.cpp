/*
 * Compiles one main source file into the game file set, section by section. start_compilation
 * resets the per-compilation record and the word table, so it must run before compile. compile
 * opens the source and the set, then loops over lines. A filler line is only counted, and echoed
 * when the source is displayed. Any other line must be a heading: it is cut to heading length, put
 * through the common line step, looked up and handed to its section reader. The loop ends at the
 * end-of-source heading or when the source runs out; the header file is then written and the
 * command-line total checked.
 */
#include "compiler/compile.h"

#include <algorithm>

#include "compiler/compile_state.h"
#include "compiler/headings.h"
#include "compiler/includes.h"
#include "compiler/likely_mistakes.h"
#include "compiler/reporter.h"
#include "compiler/screen_helpers.h"
#include "compiler/sections.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "compiler/ways_out.h"

namespace sloom {

namespace {

// Where each heading line is printed when the source itself is not echoed, so the user still sees
// the compiler's progress.
constexpr int heading_row = 16;
constexpr int heading_column = 38;

constexpr std::string_view bad_heading_text = "INCORRECT SEGMENT HEADING. CHECK YOUR DATA FILE FOR ACCURACY.";
constexpr std::string_view heading_reads_text = "SEGMENT HEADING READS: ";
constexpr std::string_view bad_heading_wait = "PRESS ENTER TO CONTINUE.";

// With the display on, blanks the echo row and reports an empty echo. It then puts the cursor back
// on that row so the next echoed line overwrites it. With the display off, the line is only
// counted.
void pass_filler_line(CompileState& state) {
    auto& console = state.pc.console;
    if (!state.compilation.source_display) {
        count_source_line(state);
        return;
    }
    console.locate(echo_row, 1);
    console.print_line();
    state.reporter.source_line_echoed({});
    count_source_line(state);
    console.locate(echo_row, 1);
}

// Never returns, so compile needs no path after an unknown heading. The message quotes the heading
// text with a period after it and waits for any key.
[[noreturn]] void stop_bad_heading(CompileState& state, const std::string& text) {
    stop_with_source_error(state, SourceError{{std::string(bad_heading_text),
                                               std::string(heading_reads_text) + text + "."},
                                              std::string(bad_heading_wait),
                                              ErrorWait::any_key,
                                              false,
                                              false});
}

void write_header_file(CompileState& state) {
    enter_step(state, Step::writing_header);
    const Compilation& compilation = state.compilation;
    // Line 3 goes through the common line step first: a character it cannot encode stops
    // the compilation before a header file marks the set as finished.
    std::string message_file_line(no_message_file_line);
    if (compilation.message_file_name) message_file_line = common_line_step(state, *compilation.message_file_name);
    // When no graphics indicator was read, the header gets no_graphics_indicator instead.
    state.files.finish_header(message_file_line, compilation.graphics_indicator.value_or(no_graphics_indicator));
    // The screen is shown before the set is marked finished, and a program that was told
    // to end meanwhile ends here instead, leaving no header file.
    state.pc.console.present();
    state.files.put_header_in_place();
}

// Reads the section under a heading. Returns true when the compilation is to finish.
bool read_section(CompileState& state, Heading heading) {
    switch (heading) {
        case Heading::command_entry: read_command_entry(state); break;
        case Heading::location: read_location(state); break;
        case Heading::message: read_message(state); break;
        case Heading::object: read_object(state); break;
        case Heading::remarks: read_remarks(state); break;
        case Heading::word_group: read_word_group(state); break;
        case Heading::include: begin_include(state); break;
        case Heading::end_of_include: end_include(state); break;
        case Heading::serial_name: read_serial_name(state); break;
        case Heading::graphics_indicator: read_graphics_indicator(state); break;
        case Heading::message_file_name: read_message_file_name(state); break;
        // The end-of-source heading finishes the compilation without reading any section after it.
        case Heading::end_of_source: return true;
    }
    return false;
}

}  // namespace

void start_compilation(CompileState& state, const std::string& source_name) {
    state.compilation = Compilation{};
    state.compilation.source_name = source_name;
    // Drops the last four characters, the ".ADV" the name is required to end in: "CAVE.ADV" gives
    // the base name "CAVE".
    state.compilation.base_name = source_name.substr(0, source_name.size() - 4);
    state.words.clear();
}

void compile(CompileState& state) {
    Compilation& compilation = state.compilation;
    enter_step(state, Step::opening_source);
    state.source = SourceInput{};
    open_input_file(state, compilation.source_name);
    enter_step(state, Step::opening_set);
    // The set's open reports the word file's last record number, which word groups continue from.
    compilation.word_record_count = state.files.open(state.pc.files, compilation.drive_prefix, compilation.base_name);

    // A command entry ends at the line after it, which is examined next without a read.
    bool line_left_by_entry = false;
    for (;;) {
        enter_step(state, Step::dispatching);
        std::string& line = state.source.current_line;
        if (!line_left_by_entry) {
            // Running out of source without an end-of-source heading still finishes normally, with
            // the header written. The check is skipped while a command entry has left a line in
            // hand.
            if (source_at_end(state)) break;
            read_source_line(state);
            // The stop key is polled after each read. Throwing here abandons the compilation
            // before any header file is written.
            if (stop_key_pressed(state.pc.console)) throw CompilationAbandoned{};
        }
        line_left_by_entry = false;

        if (is_filler_line(line)) {
            pass_filler_line(state);
            continue;
        }
        // Only the first heading_length characters can matter to a heading. The rest is dropped
        // before both the common step and the display.
        line.resize(std::min(line.size(), heading_length));
        common_line_step(state, line);
        if (!compilation.source_display) {
            state.pc.console.locate(heading_row, heading_column);
            state.pc.console.print(line);
        }
        const std::string text = heading_text(line);
        const auto heading = heading_for(text);
        if (!heading) stop_bad_heading(state, text);
        note_section_heading(state);
        if (read_section(state, *heading)) break;
        // Set only after a command entry, whose reader stops on the line after it; the next pass
        // examines that line instead of reading a new one.
        line_left_by_entry = *heading == Heading::command_entry;
    }
    write_header_file(state);
    check_command_lines_total(state);
}

}  // namespace sloom
