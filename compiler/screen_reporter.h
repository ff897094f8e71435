#pragma once
// The dialog's reporter: errors and warnings on the screen, each waited on as it asks.
#include "compiler/reporter.h"

namespace sloom {

class ScreenReporter : public Reporter {
public:
    // The screen already shows the line.
    void source_line_piece(std::string_view) override {}
    void source_line_echoed(std::string_view) override {}
    // Beep; the warning and " PRESS ENTER." on row 24; one key press; blanks over the
    // start of the row below.
    void warning(CompileState& state, const std::string& text) override;
    // The screens stay as they always were.
    void likely_mistake(const SourcePlace&, std::string_view) override {}
    // Beep; the error's lines; the wait the error asks for.
    void source_error(CompileState& state, const SourceError& error) override;
    // The general error screen, as for any run-time error.
    [[noreturn]] void source_fault(CompileState&, const platform::RunTimeError& error, std::string_view) override {
        throw error;
    }
};

}  // namespace sloom
