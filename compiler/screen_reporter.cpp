/*
 * Shows source errors and warnings on the text screen for the dialog, leaving the echoed source
 * lines and likely mistakes to what the screen already shows. source_error first draws the error
 * with show() from the fields of SourceError (clear or beep, lines, optional prompt) and then
 * blocks in wait() in the way the error's ErrorWait chooses. Warnings beep, print on row 24 and
 * hold for a single key press.
 */
#include "compiler/screen_reporter.h"

#include "compiler/compile_state.h"
#include "compiler/screen_helpers.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/numbers/numbers.h"

namespace sloom {

namespace {

constexpr std::string_view restart_prompt = "PRESS ENTER TO RESTART STORYLOOM.";

constexpr int warning_row = 24;
constexpr std::string_view warning_wait = " PRESS ENTER.";
// What a warning leaves after the key press: blanks over the start of the row below it.
constexpr int warning_erase_width = 76;

void show(platform::Console& console, const SourceError& error) {
    // A cleared screen puts the lines from the top; otherwise they start at the echo row, column
    // 1.
    if (error.clear_screen_first) {
        console.clear();
        console.beep();
    } else {
        console.beep();
        console.locate(echo_row, 1);
    }
    for (const std::string& line : error.lines) console.print_line(line);
    // With no prompt the wait itself says what it needs, such as the restart prompt of the line
    // input.
    if (error.prompt.empty()) return;
    if (error.end_prompt_line)
        console.print_line(error.prompt);
    else
        console.print(error.prompt);
}

// The answer is taken as a number and not used: Enter alone will do, and an answer that
// is no number at all asks again.
bool is_number_answer(std::string_view answer) {
    while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
    while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
    // An answer counts when the decimal number platform::decimal_length finds takes up the whole
    // trimmed text, or when nothing is left after trimming.
    return answer.empty() || platform::decimal_length(answer) == answer.size();
}

void wait(platform::Console& console, const SourceError& error) {
    switch (error.wait) {
        case ErrorWait::any_key:
            read_key_press(console);
            break;
        case ErrorWait::restart_prompt:
            // The line read is only tested and dropped; the prompt is asked again until the answer
            // passes is_number_answer.
            while (!is_number_answer(console.read_line(restart_prompt))) {
            }
            break;
        case ErrorWait::single_key_answer:
            // The answer is read only to pause; its value is dropped.
            single_key_answer(console);
            break;
        case ErrorWait::enter_only:
            while (read_key_press(console) != platform::keys::enter) {
                console.beep();
                // Each refused key redraws the error, so the screen is whole again after any key
                // has disturbed it.
                show(console, error);
            }
            break;
    }
}

}  // namespace

void ScreenReporter::warning(CompileState& state, const std::string& text) {
    auto& console = state.pc.console;
    console.beep();
    console.locate(warning_row, 1);
    // The line end leaves the cursor on the row below, where the blanks are then printed.
    console.print_line(text + std::string(warning_wait));
    // Any key ends the wait, read as it comes; its character is not used.
    console.read_key();
    console.print(std::string(warning_erase_width, ' '));
}

void ScreenReporter::source_error(CompileState& state, const SourceError& error) {
    auto& console = state.pc.console;
    show(console, error);
    wait(console, error);
}

}  // namespace sloom
