#include "compiler/includes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/screen_helpers.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr std::string_view missing_start = "Include file: ";
constexpr std::string_view missing_end = " is not present on this disk.";
constexpr std::string_view missing_exit = "Press ENTER to exit compilation.";
constexpr std::string_view again_start = "INCLUDE FILE ";
constexpr std::string_view again_end = " WOULD BE READ AGAIN WITHOUT END.";
constexpr std::string_view stray_end_text = ">ENDIN FOUND WHILE NO INCLUDE FILE IS BEING READ.";
constexpr std::string_view restart_text = "Press ENTER to restart STORYLOOM.";

// Notes where an >INCLU heading stands (the current line); false when it was met there
// before. Reading never goes back to a line of a file except through >ENDIN, so meeting
// the same >INCLU line twice means the same lines would be read again and again. The
// main file's places are kept as line numbers (met mostly in order, so kept sorted at
// little cost): a source may hold any number of includes.
bool first_time_here(CompileState& state) {
    Compilation& compilation = state.compilation;
    const SourceInput& source = state.source;
    const std::string file = fold_capitals(source.file_name);
    if (file == fold_capitals(compilation.source_name)) {
        std::vector<long long>& lines = compilation.main_file_includes_begun;
        const auto place = std::lower_bound(lines.begin(), lines.end(), source.line_number);
        if (place != lines.end() && *place == source.line_number) return false;
        lines.insert(place, source.line_number);
        return true;
    }
    return compilation.includes_begun.insert(file + ":" + std::to_string(source.line_number)).second;
}

// The searches at >ENDIN may read the main file this many times over before the filter of
// its lines is made: a source with a few includes never needs it.
constexpr long long searches_before_filter = 8;
constexpr std::size_t filter_block_bytes = std::size_t{1} << 20;

// Brings the filter up to the line at `name_start` of the main file (the current input
// file) and tells whether a line before it may hold `name`.
bool earlier_line_may_hold(CompileState& state, long long name_start, const std::string& name) {
    auto& search = state.compilation.include_search;
    // Reading went back to an earlier line: the filter holds lines after it as well.
    if (name_start < search.filtered_to) return true;
    std::string& block = state.scratch.rest_of_line;
    block.resize(filter_block_bytes);
    search.earlier_lines->start_line();
    while (search.filtered_to < name_start) {
        const auto wanted =
            static_cast<std::size_t>(std::min<long long>(name_start - search.filtered_to, filter_block_bytes));
        const std::size_t got = state.source.file.read_at(search.filtered_to, block.data(), wanted);
        if (got == 0) return true;
        search.earlier_lines->take(std::string_view(block.data(), got));
        search.filtered_to += static_cast<long long>(got);
    }
    return search.earlier_lines->may_contain(name);
}

[[noreturn]] void stop_missing_include(CompileState& state, const std::string& name) {
    stop_with_source_error(state, SourceError{{std::string(missing_start) + name + std::string(missing_end)},
                                              std::string(missing_exit),
                                              ErrorWait::enter_only,
                                              true});
}

}  // namespace

void begin_include(CompileState& state) {
    enter_step(state, Step::including);
    SourceInput& source = state.source;
    auto& search = state.compilation.include_search;
    const bool first_time = first_time_here(state);
    const long long name_start = source.file.position();
    // The name line is neither counted, shown nor encoded; it is the name exactly as it stands.
    const std::string name = read_source_line(state);
    source.include_name = name;
    // The name line itself holds the name: the line >ENDIN goes back to is found among
    // the lines before it, or it is the name line. Either the filter tells, or a search
    // at >ENDIN does.
    search.name_line_start = source.in_include ? -1 : name_start;
    search.name_line_is_first =
        !source.in_include && search.earlier_lines && !earlier_line_may_hold(state, name_start, name);

    if (!first_time) {
        stop_with_source_error(state, SourceError{{std::string(again_start) + name + std::string(again_end)},
                                                  std::string(restart_text),
                                                  ErrorWait::single_key_answer});
    }

    const bool name_cut = current_line_is_cut(state);
    if (source.in_include) {
        source.file.close();
    } else {
        source.main_file = std::move(source.file);
    }
    // A name longer than what is kept names no file there can be.
    if (name_cut) stop_missing_include(state, name);
    try {
        open_input_file(state, name);
    } catch (const platform::RunTimeError&) {
        stop_missing_include(state, name);
    }
    source.in_include = true;
}

void end_include(CompileState& state) {
    enter_step(state, Step::ending_include);
    SourceInput& source = state.source;
    if (!source.in_include) {
        stop_with_source_error(state, SourceError{{std::string(stray_end_text)}, std::string(restart_text),
                                                  ErrorWait::single_key_answer});
    }
    // Back to the main source file, put aside open where its reading stopped.
    source.file = std::move(source.main_file);
    source.file_name = state.compilation.source_name;
    source.in_include = false;
    // The lines up to the name are passed over unseen and uncounted. When no line before
    // the name line holds the name, reading goes on where it stopped, after the name line.
    auto& search = state.compilation.include_search;
    const long long name_line_start = std::exchange(search.name_line_start, -1);
    if (std::exchange(search.name_line_is_first, false)) {
        source.line_number = source.file.line_number();
        return;
    }
    // The lines before the name line, searched in blocks without counting them; the
    // main file once more from its start only when one of them holds the name, or when
    // the name came from an include file.
    bool earlier = true;
    if (name_line_start >= 0) {
        earlier = source.file.holds_before(name_line_start, source.include_name);
        search.bytes_searched += name_line_start;
    }
    if (earlier) {
        source.file.resume_at_line(0, 0);
        const bool found = source.file.skip_past_line_containing(source.include_name);
        search.bytes_searched += source.file.position();
        if (!found) throw platform::RunTimeError{platform::error_numbers::input_past_end};
    }
    if (!search.earlier_lines && search.bytes_searched > searches_before_filter * source.file.size_bytes())
        search.earlier_lines.emplace(source.file.size_bytes());
    source.line_number = source.file.line_number();
}

}  // namespace sloom
