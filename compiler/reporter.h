#pragma once
// Where a compilation tells its user what happened beyond the screen it draws: the dialog
// shows messages on the screen and waits for the user; a batch build writes them to
// standard output and standard error and never waits. Each run provides its own reporter.
#include <string>
#include <string_view>

#include "compiler/source_place.h"
#include "platform/run_time_error.h"

namespace sloom {

struct CompileState;
struct SourceError;

class Reporter {
public:
    virtual ~Reporter() = default;

    // A source line has just been echoed on the screen (source display on); `line` is
    // without the carriage return that ends a description line. A line longer than what
    // is kept comes in pieces: each but the last as a piece, the last as the line.
    virtual void source_line_piece(std::string_view piece) = 0;
    virtual void source_line_echoed(std::string_view line) = 0;

    // A warning that does not stop the compilation; returns when the user has seen it.
    virtual void warning(CompileState& state, const std::string& text) = 0;

    // A likely mistake in the source that the compilation goes past (likely_mistakes.h),
    // with what to do about it. The dialog's screens never show these.
    virtual void likely_mistake(const SourcePlace& place, std::string_view text) = 0;

    // An error in the source; returns when the user has seen it, and the compilation is
    // then abandoned.
    virtual void source_error(CompileState& state, const SourceError& error) = 0;

    // A fault of the source that the run-time meets as a failure (a character without an
    // encoded form, a word group past the table's end, a second message file): the dialog
    // takes it to the general error screen as `error`; a batch build reports it as an error
    // in the source at its line instead, with `text` saying what is wrong. Returns only in
    // the second case, and the compilation is then abandoned.
    virtual void source_fault(CompileState& state, const platform::RunTimeError& error, std::string_view text) = 0;
};

}  // namespace sloom
