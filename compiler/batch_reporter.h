#pragma once
// A batch build's reporter: one line per message, "FILE:LINE: error: TEXT" and
// "FILE:LINE: warning: TEXT" on standard error, echoed source lines and the totals on
// standard output; nothing waits for a key.
#include <iostream>
#include <ostream>

#include "compiler/reporter.h"

namespace sloom {

class BatchReporter : public Reporter {
public:
    explicit BatchReporter(std::ostream& output = std::cout, std::ostream& errors = std::cerr)
        : output_(output), errors_(errors) {}

    void source_line_echoed(std::string_view line) override;
    void warning(CompileState& state, const std::string& text) override;
    // The error's first line.
    void source_error(CompileState& state, const SourceError& error) override;

    // A run-time failure: "FILE:LINE: error NN: DESCRIPTION".
    void run_time_error(const CompileState& state, int error_number);
    // The totals of a finished compilation, as the totals screen names them.
    void totals(const CompileState& state);

private:
    std::ostream& output_;
    std::ostream& errors_;
};

// A short description of a run-time error number, for messages on standard error.
std::string_view error_description(int error_number);

}  // namespace sloom
