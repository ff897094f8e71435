/*
 * Hands source errors, source faults and warnings to the run's reporter, then ends the compilation
 * where a stop is asked for. Both stop functions throw CompilationAbandoned once the reporter
 * returns.
 */
#include "compiler/source_errors.h"

#include "compiler/compile_state.h"
#include "compiler/reporter.h"
#include "compiler/ways_out.h"

namespace sloom {

void stop_with_source_error(CompileState& state, const SourceError& error) {
    state.reporter.source_error(state, error);
    // Reached once the reporter has returned, after the user has seen the error; the screen
    // reporter has waited by then.
    throw CompilationAbandoned{};
}

void stop_with_source_fault(CompileState& state, const platform::RunTimeError& error, std::string_view text) {
    // The screen reporter throws `error` itself and never returns here, so only a reporter that
    // does return leads on to CompilationAbandoned.
    state.reporter.source_fault(state, error, text);
    throw CompilationAbandoned{};
}

void report_warning(CompileState& state, const std::string& text) { state.reporter.warning(state, text); }

}  // namespace sloom
