#include "compiler/includes.h"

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

// Where an >INCLU heading stands: reading never goes back to a line of a file except
// through >ENDIN, so meeting the same >INCLU line twice means the same lines would be
// read again and again.
std::string place_of_current_line(const SourceInput& source) {
    return fold_capitals(source.file_name) + ":" + std::to_string(source.line_number);
}

[[noreturn]] void stop_missing_include(CompileState& state, const std::string& name) {
    stop_with_source_error(state, SourceError{{std::string(missing_start) + name + std::string(missing_end),
                                               std::string(missing_exit)},
                                              ErrorWait::enter_only,
                                              true});
}

}  // namespace

void begin_include(CompileState& state) {
    enter_step(state, Step::including);
    SourceInput& source = state.source;
    const std::string heading_place = place_of_current_line(source);
    // The name line is neither counted, shown nor encoded; it is the name exactly as it stands.
    const std::string name = read_source_line(state);
    source.include_name = name;

    if (!state.compilation.includes_begun.insert(heading_place).second) {
        stop_with_source_error(state, SourceError{{std::string(again_start) + name + std::string(again_end),
                                                   std::string(restart_text)},
                                                  ErrorWait::single_key_answer});
    }

    const bool name_cut = current_line_is_cut(state);
    source.file.close();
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
        stop_with_source_error(state, SourceError{{std::string(stray_end_text), std::string(restart_text)},
                                                  ErrorWait::single_key_answer});
    }
    open_input_file(state, state.compilation.source_name);
    source.in_include = false;
    // The lines up to the name are passed over unseen and uncounted; a long main file is
    // searched in blocks rather than read line by line for every >ENDIN.
    if (!source.file.skip_past_line_containing(source.include_name))
        throw platform::RunTimeError{platform::error_numbers::input_past_end};
    source.line_number = source.file.line_number();
}

}  // namespace sloom
