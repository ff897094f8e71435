/*
 * Runs one compilation from command-line arguments with no dialog: parse turns the arguments into
 * a BatchRequest, source_name_for forms the source file name from it, and run_batch_build then
 * builds a BatchReporter and a CompileState, starts the compilation, sets the echo and drive
 * prefix and compiles. A command line that makes no sense ends with the usage text and
 * batch_status::failure. An abandoned compilation ends as a source error, a run-time error as the
 * reporter judges it, and a finished one with the reporter's verdict.
 */
#include "compiler/batch_build.h"

#include <unistd.h>

#include <iostream>
#include <optional>

#include "compiler/batch_reporter.h"
#include "compiler/compile.h"
#include "compiler/compile_dialog.h"
#include "compiler/compile_state.h"
#include "compiler/program.h"
#include "compiler/screen_helpers.h"
#include "compiler/ways_out.h"
#include "platform/files/dos_files.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

struct BatchRequest {
    // Zero means no --to= was given, which parse rejects.
    char drive = 0;
    bool display = false;
    bool quiet = false;
    bool werror = false;
    std::string source;
};

// Returns nullopt for an unknown "--" option, a second source, a --to= value that is not a single
// letter from first_drive to last_drive, or a missing source or drive; repeated flags are
// accepted, and a later --to= replaces an earlier one.
std::optional<BatchRequest> parse(const std::vector<std::string>& arguments) {
    BatchRequest request;
    bool has_source = false;
    for (const std::string& argument : arguments) {
        if (argument == batch_option) continue;
        if (argument == display_option) {
            request.display = true;
        } else if (argument == quiet_option) {
            request.quiet = true;
        } else if (argument == werror_option) {
            request.werror = true;
        } else if (argument.starts_with(drive_option)) {
            const std::string letter = letters_in_capitals(argument.substr(drive_option.size()));
            if (letter.size() != 1 || letter[0] < platform::first_drive || letter[0] > platform::last_drive)
                return std::nullopt;
            request.drive = letter[0];
        } else if (argument.starts_with("--") || has_source) {
            return std::nullopt;
        } else {
            request.source = argument;
            has_source = true;
        }
    }
    if (!has_source || request.drive == 0) return std::nullopt;
    return request;
}

// The name as the dialog forms it from a command line, ".ADV" added.
std::string source_name_for(const std::string& given) {
    const std::string name = command_line_source_name(given);
    // The extension is added only to a non-empty name, so the caller's empty test still catches a
    // source that forms no name.
    return name.empty() ? name : with_source_extension(name);
}

}  // namespace

int run_batch_build(platform::Pc& pc, const std::vector<std::string>& arguments) {
    const auto request = parse(arguments);
    if (!request) {
        std::cerr << usage_text;
        return batch_status::failure;
    }
    const std::string source_name = source_name_for(request->source);
    if (source_name.empty()) {
        std::cerr << usage_text;
        return batch_status::failure;
    }

    BatchReporter reporter(
        {.quiet = request->quiet, .werror = request->werror, .output_is_terminal = ::isatty(STDOUT_FILENO) == 1});
    CompileState state(pc, reporter, request->source);
    state.monitor = MonitorType::mono;
    start_compilation(state, source_name);
    state.compilation.source_display = request->display;
    // The letter and a colon: --to=C gives "C:".
    state.compilation.drive_prefix = std::string(1, request->drive) + ":";
    try {
        compile(state);
        // Files are closed here only on the normal path; both catches return at once.
        close_all_files(state);
    } catch (const CompilationAbandoned&) {
        return batch_status::source_error;
    } catch (const platform::RunTimeError& error) {
        // A failure the source caused is reported at its line and counts as a source error (status
        // 1), any other as a failure of the machine (status 2).
        return reporter.run_time_error(state, error) ? batch_status::source_error : batch_status::failure;
    }
    return reporter.finished(state);
}

}  // namespace sloom
