#pragma once
// The command file read into entries, rules and steps. Each keyword takes the operand
// lines of its kind by position, whatever those lines hold (see keyword_meanings.h).
#include <array>
#include <string>
#include <vector>

#include "platform/files/text_files.h"
#include "player/keyword_meanings.h"
#include "player/problems.h"
#include "player/word_groups.h"

namespace slplay {

// One keyword of a rule with its operands.
struct Step {
    Code code;
    std::array<float, 2> numbers{};  // the number operands, in order
    std::string name;                // GRAPH's picture, LINK's set (blanks at the end cut)
    long long line = 0;              // where the keyword stands in the command file
};

// An optional IF with its conditions, then DO and its actions, up to a "<" or the end of
// the entry. A rule without DO has no actions; one without conditions always holds.
struct Rule {
    std::vector<Step> conditions;
    std::vector<Step> actions;
};

struct Entry {
    long long number = 0;  // from 1, in the order of the file
    long long line = 0;    // of its start code
    long long verb = 0;    // a word group number, or the wildcard code
    long long noun = 0;
    std::vector<Rule> rules;
};

// "GET LAMP": the first word of each group, "*" for the wildcard, "#N" for a group that
// was never written.
std::string entry_words(const Entry& entry, const WordGroups& words);

// Reads the whole command file. A command file cut inside an entry, a line where a
// keyword belongs that holds none, an operand that is no number, a keyword out of its
// place in a rule: each is a problem, named by line and entry; reading goes on at the next
// entry, so that every problem is found.
std::vector<Entry> read_command_file(platform::TextInput& input, const WordGroups& words, Problems& problems);

}  // namespace slplay
