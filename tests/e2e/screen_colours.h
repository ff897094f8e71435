#pragma once
// The colours of a final screen as a case expects them (expected/colours.txt): read from
// the state dump (--dump-state) and written one line a row, each a list of runs of cells
// in the same colours, e.g. "24: 1-5 23 on 0; 6-75 7 on 0; 76-80 23 on 0".
#include <string>

namespace e2e {

// The colour lines of a state dump; throws std::runtime_error when the dump does not hold
// 25 rows of 80 cells.
std::string colour_runs(const std::string& state_json);

}  // namespace e2e
