/*
 * Reads the current source file line by line or item by item, keeping the physical line number and
 * file name that error places are built from. Lines longer than kept_line_length keep only their
 * start in current_line; their rest is read again from the file offset saved by read_source_line
 * whenever it is echoed or encoded. Each common_line_step counts the line in the on-screen line
 * counter, echoes it when source display is on, and encodes it, turning an encoding failure into a
 * source fault. read_source_line must run before the rest-of-line functions, which rely on the
 * length and start it records.
 */
#include "compiler/source_reader.h"

#include <algorithm>

#include "compiler/compile_state.h"
#include "compiler/encoding.h"
#include "compiler/reporter.h"
#include "compiler/source_errors.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr int count_row = 1;
constexpr int count_column = 73;
constexpr int count_width = 5;
constexpr char carriage_return = '\r';
constexpr std::string_view unencodable_text = "THIS LINE HOLDS A NUL CHARACTER (CODE 0), WHICH CANNOT BE STORED.";

// The physical line of what was read last: the line ends passed, plus one when the read
// stopped on a line that has no line end (the last of its file, or an item before a comma).
void note_line_number(SourceInput& source, long long line_ends_before) {
    const long long line_ends_after = source.file.line_number();
    source.line_number = line_ends_after > line_ends_before ? line_ends_after : line_ends_after + 1;
}

}  // namespace

void open_input_file(CompileState& state, const std::string& name) {
    SourceInput& source = state.source;
    // The previous file is closed before being replaced; the line number restarts at 0, the file
    // as a whole, until the first read.
    source.file.close();
    source.file = platform::TextInput(state.pc.files, name);
    source.file_name = name;
    source.line_number = 0;
}

const std::string& read_source_line(CompileState& state) {
    SourceInput& source = state.source;
    const long long before = source.file.line_number();
    // Returns the line's full length; only kept_line_length characters of it are stored in
    // current_line.
    source.line_length = source.file.read_line(source.current_line, kept_line_length);
    if (current_line_is_cut(state)) [[unlikely]]
        source.line_start = source.file.long_line_start();
    note_line_number(source, before);
    return source.current_line;
}

bool current_line_is_cut(const CompileState& state) {
    return state.source.line_length > static_cast<long long>(kept_line_length);
}

void for_rest_of_current_line(CompileState& state, const std::function<void(std::string_view)>& take) {
    SourceInput& source = state.source;
    if (!current_line_is_cut(state)) return;
    std::string& piece = state.scratch.rest_of_line;
    // The buffer is shared across calls, so the views handed to `take` are valid only until the
    // next piece is read.
    piece.resize(kept_line_length);
    // The rest starts right after the stored part, and is read in chunks of at most
    // kept_line_length.
    long long offset = source.line_start + static_cast<long long>(kept_line_length);
    const long long end = source.line_start + source.line_length;
    while (offset < end) {
        const auto wanted = static_cast<std::size_t>(std::min<long long>(end - offset, kept_line_length));
        const std::size_t got = source.file.read_at(offset, piece.data(), wanted);
        // A file cut short meanwhile by another program ends the line where it ends.
        if (got == 0) break;
        take(std::string_view(piece.data(), got));
        offset += static_cast<long long>(got);
    }
}

bool source_at_end(CompileState& state) { return state.source.file.at_end(); }

float read_number_item(CompileState& state, std::string* text) {
    SourceInput& source = state.source;
    const long long before = source.file.line_number();
    const float value = source.file.read_number_item(text);
    note_line_number(source, before);
    return value;
}

std::string read_text_item(CompileState& state) {
    SourceInput& source = state.source;
    const long long before = source.file.line_number();
    std::string item = source.file.read_text_item();
    note_line_number(source, before);
    return item;
}

void count_source_line(CompileState& state) {
    Compilation& compilation = state.compilation;
    // count_up returns how many trailing digits of the count changed, e.g. 2 going from 129 to
    // 130.
    const std::size_t changed = compilation.source_line_count.count_up();

    // Drawn for every line: where the count drawn last still stands, only its changed
    // digits are drawn, which leaves the same cells and cursor as drawing it whole.
    auto& console = state.pc.console;
    const platform::TextScreen& screen = console.screen();
    const std::string_view shown = compilation.source_line_count.shown(count_width);
    const auto& drawn = compilation.drawn_line_count;
    // The row's change counter is recorded right after this draw, so any other write to row 1, or
    // a colour change, since then forces a full redraw.
    const bool stands = drawn && drawn->row_changes == screen.row_changes(count_row) &&
                        drawn->foreground == screen.foreground() && drawn->background == screen.background();
    // E.g. a 5-character display with 2 changed digits draws from index 3, at column 76; a changed
    // count as long as the display or more draws it whole.
    const std::size_t from = stands && changed < shown.size() ? shown.size() - changed : 0;
    console.locate(count_row, count_column + static_cast<int>(from));
    console.print(shown.substr(from));
    compilation.drawn_line_count =
        Compilation::DrawnCount{screen.row_changes(count_row), screen.foreground(), screen.background()};
}

namespace {

// Encodes `text` onto `encoded`; a character without an encoded form stops the compilation.
void encode_checked(CompileState& state, std::string& encoded, std::string_view text) {
    try {
        encode_onto(encoded, text);
    } catch (const platform::RunTimeError& error) {
        // Turns the run-time encoding error into a source fault; with the screen reporter that
        // error goes on to the general error screen.
        stop_with_source_fault(state, error, unencodable_text);
    }
}

// Command entries and the end of the source show their own lines.
bool shows_itself(std::string_view line) { return line.starts_with(">C") || line.starts_with(">D"); }

// Lines shown by their own section are counted but not echoed; the cursor still goes to the echo
// row.
void count_and_echo(CompileState& state, const StepLine& line) {
    count_source_line(state);
    if (!shows_itself(line.kept))
        echo_source_line(state, line);
    else
        state.pc.console.locate(echo_row, 1);
}

}  // namespace

void echo_source_line(CompileState& state, std::string_view line) {
    // With source display off the line is neither printed nor passed to the reporter; only the
    // cursor moves.
    if (state.compilation.source_display)
        echo_source_line(state, StepLine{line});
    else
        state.pc.console.locate(echo_row, 1);
}

void echo_source_line(CompileState& state, const StepLine& line) {
    auto& console = state.pc.console;
    if (state.compilation.source_display) {
        console.locate(echo_row, 1);
        // The rest is read from the file only when the caller asked for it and the line was in
        // fact cut.
        const bool cut = line.rest_of_current_line && current_line_is_cut(state);
        // A line that ends in a carriage return (a description line) ends itself; on
        // standard output it ends as every line does.
        std::string_view kept = line.kept;
        std::string_view end = line.end;
        // The last part printed is the end when there is one, otherwise the kept start.
        std::string_view& last = !end.empty() ? end : kept;
        // A cut line without an end finishes with reread text, so its carriage return is not
        // looked for in the kept start.
        const bool ends_itself = (!cut || !end.empty()) && last.ends_with(carriage_return);
        if (!kept.empty()) console.print(kept);
        if (cut) for_rest_of_current_line(state, [&](std::string_view rest) { console.print(rest); });
        if (!end.empty()) console.print(end);
        if (!ends_itself) console.print_line();
        // The carriage return is dropped only after printing, so the screen gets it and the
        // reporter gets the line without it.
        if (ends_itself) last.remove_suffix(1);
        Reporter& reporter = state.reporter;
        reporter.source_line_piece(kept);
        if (cut) for_rest_of_current_line(state, [&](std::string_view rest) { reporter.source_line_piece(rest); });
        reporter.source_line_echoed(end);
    }
    console.locate(echo_row, 1);
}

void common_line_step(CompileState& state, std::string_view line, std::string& encoded) {
    count_source_line(state);
    if (!shows_itself(line))
        echo_source_line(state, line);
    else
        state.pc.console.locate(echo_row, 1);
    // The whole line is encoded at once onto `encoded`, after the count and echo.
    encode_checked(state, encoded, line);
}

void common_line_step(CompileState& state, const StepLine& line, std::string& encoded) {
    count_and_echo(state, line);
    encode_checked(state, encoded, line.kept);
    // The rest is only checked for encodable characters; `encoded` receives the kept start and the
    // end alone.
    if (line.rest_of_current_line && current_line_is_cut(state)) {
        // Checked on its way past, and kept nowhere: no field holds so much.
        std::string& checked = state.scratch.encoded_piece;
        for_rest_of_current_line(state, [&](std::string_view rest) {
            checked.clear();
            encode_checked(state, checked, rest);
        });
    }
    if (!line.end.empty()) encode_checked(state, encoded, line.end);
}

// Each piece is encoded on its own into the scratch buffer and passed to `take` at once, so `take`
// must use it before the next piece.
void common_line_step(CompileState& state, const StepLine& line, const EncodedPieces& take) {
    count_and_echo(state, line);
    std::string& piece = state.scratch.encoded_piece;
    auto pass_on = [&](std::string_view text) {
        piece.clear();
        encode_checked(state, piece, text);
        take(piece);
    };
    pass_on(line.kept);
    // for_rest_of_current_line returns at once for a line that was not cut.
    if (line.rest_of_current_line) for_rest_of_current_line(state, pass_on);
    if (!line.end.empty()) pass_on(line.end);
}

std::string common_line_step(CompileState& state, std::string_view line) {
    std::string encoded;
    common_line_step(state, line, encoded);
    return encoded;
}

SourcePlace current_place(const CompileState& state) {
    const SourceInput& source = state.source;
    // Before any input file is named, the compilation's source name is given instead.
    return {source.file_name.empty() ? state.compilation.source_name : source.file_name, source.line_number};
}

std::string source_position(const CompileState& state) { return place_text(current_place(state)); }

// Records the heading's place, which Cause::heading rules report when the section then fails.
void note_section_heading(CompileState& state) {
    SourcePlace& heading = state.compilation.section.heading;
    heading.file_name = state.source.file_name;
    heading.line = state.source.line_number;
}

float read_section_number_item(CompileState& state) {
    auto& section = state.compilation.section;
    // The number's text as written is kept with its place, for the message about a number that is
    // no record number.
    const float number = read_number_item(state, &section.number_text);
    section.number_place.file_name = state.source.file_name;
    section.number_place.line = state.source.line_number;
    return number;
}

}  // namespace sloom
