#pragma once
// Where a compilation tells its user what happened beyond the screen it draws: the dialog
// shows messages on the screen and waits for the user; a batch build writes them to
// standard output and standard error and never waits. Each run provides its own reporter.
#include <string>
#include <string_view>

#include "compiler/source_place.h"

namespace sloom {

struct CompileState;
struct SourceError;

class Reporter {
public:
    virtual ~Reporter() = default;

    // A source line has just been echoed on the screen (source display on); `line` is
    // without the carriage return that ends a description line.
    virtual void source_line_echoed(std::string_view line) = 0;

    // A warning that does not stop the compilation; returns when the user has seen it.
    virtual void warning(CompileState& state, const std::string& text) = 0;

    // A likely mistake in the source that the compilation goes past (likely_mistakes.h),
    // with what to do about it. The dialog's screens never show these.
    virtual void likely_mistake(const SourcePlace& place, std::string_view text) = 0;

    // An error in the source; returns when the user has seen it, and the compilation is
    // then abandoned.
    virtual void source_error(CompileState& state, const SourceError& error) = 0;
};

}  // namespace sloom
