#pragma once
// A problem of a compiled game file set: where it is (the file, and in the command file
// the line and the entry) and what is wrong. The loader collects them, so that a check
// lists every one; a play stops at the first.
#include <string>
#include <vector>

namespace slplay {

struct Problem {
    std::string file;         // the DOS name of the file, as the player opened it
    long long line = 0;       // the line of a text file; 0 where none applies
    long long entry = 0;      // the command entry (from 1); 0 where none applies
    std::string entry_words;  // the entry's verb and noun, "GET LAMP"
    std::string text;         // what is wrong

    // "B:CAVE.SL1:340: entry 12 (GET LAMP): TEXT", the parts that apply; control
    // characters shown as \xNN.
    std::string description() const;
};

using Problems = std::vector<Problem>;

// Stops the play: the set cannot be played on. Caught once, where the play runs.
struct GameFileError {
    Problem problem;
    bool more = false;  // the set has other problems besides
};

}  // namespace slplay
