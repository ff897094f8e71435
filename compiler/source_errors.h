#pragma once
// How a section reports an error in the source: through the run's reporter (on screen:
// beep, the lines from row 24 column 1, the prompt and a wait; in a batch build: the
// lines joined into one on standard error), and the compilation abandoned.
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_time_error.h"

namespace sloom {

struct CompileState;

enum class ErrorWait {
    any_key,           // one key press, not shown
    restart_prompt,    // "PRESS ENTER TO RESTART STORYLOOM." and a line input
    single_key_answer, // one key through the single-key answer
    enter_only,        // Enter alone; any other key beeps and shows the whole screen again
};

struct SourceError {
    std::vector<std::string> lines;  // what is wrong, each line followed by a line end
    // The line under them that asks for a key ("Press ENTER to restart STORYLOOM."); empty
    // when the wait asks for itself. Only a screen has a use for it.
    std::string prompt;
    ErrorWait wait = ErrorWait::any_key;
    bool clear_screen_first = false;  // the lines then start at the top of the screen
    bool end_prompt_line = true;      // false: the prompt stays open, the cursor behind it
};

// Never returns: throws CompilationAbandoned.
[[noreturn]] void stop_with_source_error(CompileState& state, const SourceError& error);

// A fault of the source that the run-time meets as a failure (a character without an
// encoded form, a word group past the table's end, a second message file): in the
// dialog it goes to the general error screen as `error`; a batch build reports it as an
// error in the source at its line instead, with `text` saying what is wrong. Never returns.
[[noreturn]] void stop_with_source_fault(CompileState& state, const platform::RunTimeError& error,
                                         std::string_view text);

// A warning that does not stop the compilation, through the run's reporter.
void report_warning(CompileState& state, const std::string& text);

}  // namespace sloom
