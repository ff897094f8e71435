/*
 * Carries out the batch reporter: every message becomes one line on the error stream, passed
 * through visible_text, and each warning adds to a counter. Echoed source lines go to the output
 * stream, escaped only when that stream is a terminal. At the end, finished prints the totals
 * unless quiet, checks that the output stream took everything, and only then applies --werror to
 * the warnings counted.
 */
#include "compiler/batch_reporter.h"

#include <cerrno>
#include <string>

#include "compiler/batch_build.h"
#include "compiler/compile_dialog.h"
#include "compiler/compile_state.h"
#include "compiler/source_causes.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/files/dos_files.h"
#include "platform/run_time_error.h"
#include "platform/visible_text.h"

namespace sloom {

namespace {

constexpr std::string_view werror_note = "sloom: the warnings fail the build (--werror)\n";
constexpr std::string_view standard_output_name = "standard output";

namespace en = platform::error_numbers;
// The one file a compilation finds open: the set, locked by another compilation.
constexpr std::string_view set_locked_text = "file already open: another compilation is writing this set";

// The message as one line: its lines joined by a blank, each without the carriage return
// and blanks that some of them end in.
std::string one_line(const SourceError& error) {
    // Trailing carriage returns and blanks are cut and empty lines skipped; {"TOO MANY SPACES IN
    // COMMAND: A  B", "OR NOUN MISSING."} becomes "TOO MANY SPACES IN COMMAND: A  B OR NOUN
    // MISSING.".
    std::string joined;
    for (std::string_view line : error.lines) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

}  // namespace

std::string_view error_description(int error_number) {
    // Only this number gets its own wording; every other number takes the platform's text.
    if (error_number == en::file_already_open) return set_locked_text;
    return platform::error_text(error_number);
}

void BatchReporter::source_line_piece(std::string_view piece) {
    if (settings_.output_is_terminal)
        output_ << platform::visible_text(piece);
    else
        output_ << piece;
}

void BatchReporter::source_line_echoed(std::string_view line) {
    source_line_piece(line);
    output_ << '\n';
}

void BatchReporter::warning(CompileState& state, const std::string& text) {
    likely_mistake(current_place(state), text);
}

void BatchReporter::likely_mistake(const SourcePlace& place, std::string_view text) {
    // This count is what finished checks under --werror.
    ++warnings_;
    // One piece, so that the line reaches the unbuffered standard error in one write.
    errors_ << platform::visible_text(place_text(place) + ": warning: " + std::string(text)) + '\n';
}

void BatchReporter::source_error(CompileState& state, const SourceError& error) {
    errors_ << platform::visible_text(source_position(state) + ": error: " + one_line(error)) + '\n';
}

void BatchReporter::source_fault(CompileState& state, const platform::RunTimeError&, std::string_view text) {
    // The fault's text becomes a one-line message reported like any source error; the run-time
    // error itself is not used.
    source_error(state, SourceError{{std::string(text)}, {}});
}

bool BatchReporter::run_time_error(const CompileState& state, const platform::RunTimeError& error) {
    if (const auto cause = source_cause(state, error.number)) {
        errors_ << platform::visible_text(place_text(cause->place) + ": error: " + cause->text) + '\n';
        return true;
    }
    // A failure that names a file of the set is told against that file instead of the current
    // source line.
    const std::string where = error.file.empty() ? source_position(state) : error.file;
    errors_ << platform::visible_text(where) + ": error " + std::to_string(error.number) + ": " +
                   std::string(error_description(error.number)) + '\n';
    return false;
}

bool BatchReporter::wrote_output() {
    // errno is cleared so that an earlier value is not blamed; when the flush fails without
    // setting it, device_fault is reported instead.
    errno = 0;
    output_.flush();
    if (output_) return true;
    const int number = errno != 0 ? platform::error_number_for_errno(errno) : en::device_fault;
    errors_ << standard_output_name << ": error " << number << ": " << error_description(number) << '\n';
    return false;
}

int BatchReporter::finished(const CompileState& state) {
    if (!settings_.quiet) {
        // The totals are written before the flush check, so a failure to write them is caught as
        // well.
        output_ << command_lines_total_text << command_lines_total(state) << '\n'
                << source_lines_total_text << state.compilation.source_line_count.value() << '\n';
    }
    if (!wrote_output()) return batch_status::failure;
    // A failed output already returned failure, so --werror only decides between success and a
    // source error.
    if (settings_.werror && warnings_ > 0) {
        errors_ << werror_note;
        return batch_status::source_error;
    }
    return batch_status::finished;
}

}  // namespace sloom
