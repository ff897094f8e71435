#include "compiler/source_reader.h"

#include "compiler/compile_state.h"
#include "compiler/encoding.h"
#include "compiler/reporter.h"

namespace sloom {

namespace {

constexpr int count_row = 1;
constexpr int count_column = 73;
constexpr int count_width = 5;
constexpr char carriage_return = '\r';

// The physical line of what was read last: the line ends passed, plus one when the read
// stopped on a line that has no line end (the last of its file, or an item before a comma).
void note_line_number(SourceInput& source, long long line_ends_before) {
    const long long line_ends_after = source.file.line_number();
    source.line_number = line_ends_after > line_ends_before ? line_ends_after : line_ends_after + 1;
}

}  // namespace

void open_input_file(CompileState& state, const std::string& name) {
    SourceInput& source = state.source;
    source.file.close();
    source.file = platform::TextInput(state.pc.files, name);
    source.file_name = name;
    source.line_number = 0;
}

const std::string& read_source_line(CompileState& state) {
    SourceInput& source = state.source;
    const long long before = source.file.line_number();
    source.file.read_line(source.current_line);
    note_line_number(source, before);
    return source.current_line;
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
    const std::size_t changed = compilation.source_line_count.count_up();

    // Drawn for every line: where the count drawn last still stands, only its changed
    // digits are drawn, which leaves the same cells and cursor as drawing it whole.
    auto& console = state.pc.console;
    const platform::TextScreen& screen = console.screen();
    const std::string_view shown = compilation.source_line_count.shown(count_width);
    const auto& drawn = compilation.drawn_line_count;
    const bool stands = drawn && drawn->row_changes == screen.row_changes(count_row) &&
                        drawn->foreground == screen.foreground() && drawn->background == screen.background();
    const std::size_t from = stands && changed < shown.size() ? shown.size() - changed : 0;
    console.locate(count_row, count_column + static_cast<int>(from));
    console.print(shown.substr(from));
    compilation.drawn_line_count =
        Compilation::DrawnCount{screen.row_changes(count_row), screen.foreground(), screen.background()};
}

void echo_source_line(CompileState& state, std::string_view line) {
    auto& console = state.pc.console;
    if (state.compilation.source_display) {
        console.locate(echo_row, 1);
        // A line that ends in a carriage return (a description line) ends itself.
        if (line.ends_with(carriage_return)) {
            console.print(line);
            line.remove_suffix(1);
        } else {
            console.print_line(line);
        }
        state.reporter.source_line_echoed(line);
    }
    console.locate(echo_row, 1);
}

void common_line_step(CompileState& state, std::string_view line, std::string& encoded) {
    count_source_line(state);
    // Command entries and the end of the source show their own lines.
    if (!line.starts_with(">C") && !line.starts_with(">D"))
        echo_source_line(state, line);
    else
        state.pc.console.locate(echo_row, 1);
    encode_onto(encoded, line);
}

std::string common_line_step(CompileState& state, std::string_view line) {
    std::string encoded;
    common_line_step(state, line, encoded);
    return encoded;
}

SourcePlace current_place(const CompileState& state) {
    const SourceInput& source = state.source;
    return {source.file_name.empty() ? state.compilation.source_name : source.file_name, source.line_number};
}

std::string source_position(const CompileState& state) { return place_text(current_place(state)); }

void note_section_heading(CompileState& state) {
    SourcePlace& heading = state.compilation.section.heading;
    heading.file_name = state.source.file_name;
    heading.line = state.source.line_number;
}

float read_section_number_item(CompileState& state) {
    auto& section = state.compilation.section;
    const float number = read_number_item(state, &section.number_text);
    section.number_place.file_name = state.source.file_name;
    section.number_place.line = state.source.line_number;
    return number;
}

}  // namespace sloom
