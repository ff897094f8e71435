#pragma once
// Runs a program of the kit as a child process, in a folder of its own, with a deadline.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ChildResult {
    bool timed_out = false;    // killed at the deadline
    int exit_status = -1;      // the status it returned, or 128 + signal when killed by one
    std::string failure;       // why it could not be started at all
};

// Starts `program` with `arguments` in `working_folder`, standard input from /dev/null and
// standard output and error into `output_file` and `error_file`. Kills the child (and
// anything it started) when it has not ended by `deadline`.
ChildResult run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& working_folder, const std::filesystem::path& output_file,
                      const std::filesystem::path& error_file, std::chrono::seconds deadline);

}  // namespace e2e
