#pragma once
// The printer port. A printout is one job: lines are collected and handed over when the
// job ends, either appended to a chosen file or to the system's print spooler (lp).
// A printer that cannot take the job throws RunTimeError 25 (device fault).
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Printer {
public:
    // Empty: the spooler; otherwise the file that printouts are appended to.
    void set_output_file(std::string path) { output_file_ = std::move(path); }
    void print_line(std::string_view text);  // followed by a line end
    void end_job();                          // hands the job over; 25 on failure
    void discard_job() { job_.clear(); }

private:
    std::string output_file_;
    std::string job_;
};

}  // namespace platform
