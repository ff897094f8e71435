#pragma once
// A compilation from the command line, without the dialog and without waiting for keys:
//   sloom --batch --to=LETTER [--display] [--drive=LETTER=DIR] SOURCE
// Errors go to standard error as "FILE:LINE: error: TEXT" (a run-time error as
// "FILE:LINE: error NN: TEXT"), warnings as "FILE:LINE: warning: TEXT"; --display copies
// every echoed source line to standard output, and a finished build prints the totals.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"

namespace sloom {

inline constexpr std::string_view batch_option = "--batch";

namespace batch_status {
inline constexpr int finished = 0;
inline constexpr int source_error = 1;
inline constexpr int failure = 2;  // a run-time failure, or a command line that makes no sense
}  // namespace batch_status

int run_batch_build(platform::Pc& pc, const std::vector<std::string>& arguments);

}  // namespace sloom
