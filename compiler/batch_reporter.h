#pragma once
// A batch build's reporter: one line per message, "FILE:LINE: error: TEXT" and
// "FILE:LINE: warning: TEXT" on standard error, echoed source lines and the totals on
// standard output; nothing waits for a key.
#include <iostream>
#include <ostream>

#include "compiler/reporter.h"

namespace sloom {

struct BatchSettings {
    bool quiet = false;   // --quiet: no totals
    bool werror = false;  // --werror: a finished build with warnings fails
    // Standard output is a terminal: echoed lines show their control characters as escapes
    // there, where they would act; elsewhere they are copied as they are.
    bool output_is_terminal = false;
};

class BatchReporter : public Reporter {
public:
    explicit BatchReporter(BatchSettings settings = {}, std::ostream& output = std::cout,
                           std::ostream& errors = std::cerr)
        : settings_(settings), output_(output), errors_(errors) {}

    void source_line_piece(std::string_view piece) override;
    void source_line_echoed(std::string_view line) override;
    void warning(CompileState& state, const std::string& text) override;
    void likely_mistake(const SourcePlace& place, std::string_view text) override;
    // Every line of the message joined into one, as the screen words it (the prompt
    // that asks for a key left out), so that the docs' table of messages finds it.
    void source_error(CompileState& state, const SourceError& error) override;
    void source_fault(CompileState& state, const platform::RunTimeError& error, std::string_view text) override;

    // A run-time failure. One that the source caused is an error in the source, told at
    // the line that caused it with what is wrong ("FILE:LINE: error: TEXT"); returns true
    // then. Any other: "FILE:LINE: error NN: DESCRIPTION" (a failure of a file of the set
    // names that file instead of the line), and false.
    bool run_time_error(const CompileState& state, const platform::RunTimeError& error);
    // A finished compilation: its totals as the totals screen names them (unless quiet).
    // Returns the build's exit status: finished, a source error when --werror meets
    // warnings (which it says), or a failure when standard output did not take every line
    // written to it (which it says).
    int finished(const CompileState& state);

    // The warnings given so far.
    long warnings() const { return warnings_; }

private:
    // The totals, and with them every line copied before, must reach standard output
    // whole; says so on standard error when they did not.
    bool wrote_output();

    BatchSettings settings_;
    std::ostream& output_;
    std::ostream& errors_;
    long warnings_ = 0;
};

// A short description of a run-time error number, for messages on standard error.
std::string_view error_description(int error_number);

}  // namespace sloom
