#pragma once
// What the tab converter knows during its one run.
#include <string>

namespace tabconv {

struct TabConverterState {
    // The source file as the user typed it: drive and folders allowed, no extension added.
    std::string file_name;
    // Kept as typed (a single value); rounded, halves to even, wherever it counts blanks.
    float tab_width = 0.0f;
    // Set once every line is in the temporary file and both files are closed: from then
    // on the temporary file holds the whole converted text, which the error screen must
    // point the user to if putting it in place fails.
    bool conversion_written = false;
};

}  // namespace tabconv
