#include "compiler/source_errors.h"

#include <iostream>

#include "compiler/compile_state.h"
#include "compiler/screen_helpers.h"
#include "compiler/source_reader.h"
#include "compiler/ways_out.h"
#include "platform/numbers.h"
#include "platform/visible_text.h"

namespace sloom {

namespace {

constexpr std::string_view restart_prompt = "PRESS ENTER TO RESTART STORYLOOM.";

// The message as one line of standard error: the first line, without the carriage
// return that some messages carry.
std::string first_line_of(const SourceError& error) {
    if (error.lines.empty()) return {};
    std::string line = error.lines.front();
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

void show(platform::Console& console, const SourceError& error) {
    if (error.clear_screen_first) {
        console.clear();
        console.beep();
    } else {
        console.beep();
        console.locate(echo_row, 1);
    }
    for (std::size_t i = 0; i < error.lines.size(); ++i) {
        if (i + 1 == error.lines.size() && !error.end_last_line) {
            console.print(error.lines[i]);
        } else {
            console.print_line(error.lines[i]);
        }
    }
}

// The answer is taken as a number and not used: Enter alone will do, and an answer that
// is no number at all asks again.
bool is_number_answer(std::string_view answer) {
    while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
    while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
    return answer.empty() || platform::decimal_length(answer) == answer.size();
}

void wait(platform::Console& console, const SourceError& error) {
    switch (error.wait) {
        case ErrorWait::any_key:
            read_key_press(console);
            break;
        case ErrorWait::restart_prompt:
            while (!is_number_answer(console.read_line(restart_prompt))) {
            }
            break;
        case ErrorWait::single_key_answer:
            single_key_answer(console);
            break;
        case ErrorWait::enter_only:
            while (read_key_press(console) != enter_key) {
                console.beep();
                show(console, error);
            }
            break;
    }
}

}  // namespace

void stop_with_source_error(CompileState& state, const SourceError& error) {
    if (state.batch) {
        ++state.batch->errors;
        std::cerr << platform::visible_text(source_position(state)) << ": error: "
                  << platform::visible_text(first_line_of(error)) << '\n';
        throw CompilationAbandoned{};
    }
    auto& console = state.pc.console;
    show(console, error);
    wait(console, error);
    throw CompilationAbandoned{};
}

void stop_with_source_fault(CompileState& state, const platform::RunTimeError& error, std::string_view text) {
    if (!state.batch) throw error;
    stop_with_source_error(state, SourceError{{std::string(text)}});
}

void report_warning(CompileState& state, const std::string& text) {
    if (!state.batch) return;
    std::cerr << platform::visible_text(source_position(state)) << ": warning: " << platform::visible_text(text)
              << '\n';
}

}  // namespace sloom
