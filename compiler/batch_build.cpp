#include "compiler/batch_build.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <optional>

#include "compiler/compile.h"
#include "compiler/compile_dialog.h"
#include "compiler/compile_state.h"
#include "compiler/program.h"
#include "compiler/screen_helpers.h"
#include "compiler/source_reader.h"
#include "compiler/ways_out.h"
#include "platform/dos_files.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "platform/visible_text.h"

namespace sloom {

namespace {

constexpr std::string_view drive_option = "--to=";
constexpr std::string_view display_option = "--display";
constexpr std::string_view standard_output_name = "standard output";
constexpr std::string_view usage_text =
    "usage: sloom --batch --to=LETTER [--display] [--drive=LETTER=DIR] SOURCE\n"
    "  compiles SOURCE (\".ADV\" added unless given) onto drive LETTER (A-F)\n";

struct ErrorName {
    int number;
    std::string_view text;
};

namespace en = platform::error_numbers;
constexpr ErrorName error_names[] = {
    {en::illegal_function_call, "illegal function call"},
    {en::subscript_out_of_range, "subscript out of range"},
    {en::device_fault, "device fault"},
    {en::bad_file_number, "bad file number"},
    {en::file_not_found, "file not found"},
    // The one file a compilation finds open: the set, locked by another compilation.
    {en::file_already_open, "file already open: another compilation is writing this set"},
    {en::file_already_exists, "file already exists"},
    {en::disk_full, "disk full"},
    {en::input_past_end, "input past end of file"},
    {en::bad_record_number, "bad record number"},
    {en::bad_file_name, "bad file name"},
    {en::too_many_files, "too many files"},
    {en::permission_denied, "permission denied"},
    {en::disk_not_ready, "disk not ready"},
    {en::rename_across_disks, "rename across disks"},
    {en::path_file_access_error, "path/file access error"},
    {en::path_not_found, "path not found"},
};

struct BatchRequest {
    char drive = 0;
    bool display = false;
    std::string source;
};

std::optional<BatchRequest> parse(const std::vector<std::string>& arguments) {
    BatchRequest request;
    bool has_source = false;
    for (const std::string& argument : arguments) {
        if (argument == batch_option) continue;
        if (argument == display_option) {
            request.display = true;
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
    return name.empty() ? name : with_source_extension(name);
}

// A failure of a file of the set names that file; one of reading the source, its line.
void report_run_time_error(const CompileState& state, const platform::RunTimeError& error) {
    const std::string where = error.file.empty() ? source_position(state) : error.file;
    std::cerr << platform::visible_text(where) << ": error " << error.number << ": "
              << error_description(error.number) << '\n';
}

// The totals, and with them every line copied before, must reach standard output whole.
bool wrote_standard_output() {
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
    const int number = errno != 0 ? platform::error_number_for_errno(errno) : en::device_fault;
    std::cerr << standard_output_name << ": error " << number << ": " << error_description(number) << '\n';
    return false;
}

}  // namespace

std::string_view error_description(int error_number) {
    for (const ErrorName& name : error_names) {
        if (name.number == error_number) return name.text;
    }
    return "run-time error";
}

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

    CompileState state(pc, request->source);
    state.batch = BatchBuild{request->drive, request->display, ::isatty(STDOUT_FILENO) == 1, 0};
    state.monitor = MonitorType::mono;
    start_compilation(state, source_name);
    state.compilation.source_display = request->display;
    state.compilation.drive_prefix = std::string(1, request->drive) + ":";
    try {
        compile(state);
        close_all_files(state);
    } catch (const CompilationAbandoned&) {
        return batch_status::source_error;
    } catch (const platform::RunTimeError& error) {
        report_run_time_error(state, error);
        return batch_status::failure;
    }
    std::cout << command_lines_total_text << command_lines_total(state) << '\n'
              << source_lines_total_text << state.compilation.source_line_count.value() << '\n';
    return wrote_standard_output() ? batch_status::finished : batch_status::failure;
}

}  // namespace sloom
