#pragma once
// A compilation from the command line, without the dialog and without waiting for keys:
//   sloom --batch --to=LETTER [--display] [--quiet] [--werror] [--drive=LETTER=DIR] SOURCE
// Errors go to standard error as "FILE:LINE: error: TEXT" (a failure of the machine as
// "FILE:LINE: error NN: TEXT"), warnings as "FILE:LINE: warning: TEXT"; --display copies
// every echoed source line to standard output, and a finished build prints the totals
// unless --quiet. --werror makes a build with warnings end with status 1 (its files the
// same as without).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace sloom {

inline constexpr std::string_view batch_option = "--batch";
inline constexpr std::string_view drive_option = "--to=";
inline constexpr std::string_view display_option = "--display";
inline constexpr std::string_view quiet_option = "--quiet";
inline constexpr std::string_view werror_option = "--werror";
// Every option of a batch build; "--to=" takes a value.
inline constexpr std::array<std::string_view, 5> batch_options{batch_option, drive_option, display_option,
                                                               quiet_option, werror_option};

namespace batch_status {
inline constexpr int finished = 0;
inline constexpr int source_error = 1;  // an error in the source, or a warning under --werror
inline constexpr int failure = 2;       // a failure of the machine, or a command line that makes no sense
}  // namespace batch_status

int run_batch_build(platform::Pc& pc, const std::vector<std::string>& arguments);

}  // namespace sloom
