#pragma once
// How a section reports an error in the source: beep, the lines from row 24 column 1,
// a wait, and the compilation abandoned. In a batch build the first line goes to standard
// error as "FILE:LINE: error: TEXT" and nothing is waited for.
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
    std::vector<std::string> lines;  // each followed by a line end
    ErrorWait wait = ErrorWait::any_key;
    bool clear_screen_first = false;  // the lines then start at the top of the screen
    bool end_last_line = true;        // false: the last line stays open, the cursor behind it
};

// Never returns: throws CompilationAbandoned.
[[noreturn]] void stop_with_source_error(CompileState& state, const SourceError& error);

// A fault of the source that the run-time meets as a failure (a character without an
// encoded form, a word group past the table's end, a second message file): in the
// dialog it goes to the general error screen as `error`; a batch build reports it as an
// error in the source at its line instead, with `text` saying what is wrong. Never returns.
[[noreturn]] void stop_with_source_fault(CompileState& state, const platform::RunTimeError& error,
                                         std::string_view text);

// A warning that does not stop the compilation: in a batch build written to standard error
// as "FILE:LINE: warning: TEXT"; on screen the caller shows it.
void report_warning(CompileState& state, const std::string& text);

}  // namespace sloom
