#pragma once
// Run-time errors that a mistake in the source causes (the source ends inside a section,
// a record number that is none). The dialog shows them by number on its general error
// screen; a batch build reports them as errors in the source, at the line that caused
// them and with what is wrong.
#include <optional>
#include <string>

#include "compiler/source_place.h"

namespace sloom {

struct CompileState;

struct SourceCause {
    SourcePlace place;  // the line that caused it
    std::string text;   // what is wrong, and what to do about it
};

// The cause in the source of run-time error `error_number`, which the compilation met
// in its current step; none when the machine failed (a missing file, a full disk).
std::optional<SourceCause> source_cause(const CompileState& state, int error_number);

}  // namespace sloom
