#pragma once
// The words of a typed command: the first is the verb, the second the noun, each looked up
// in the word file of the set in play.
#include <string_view>

#include "player/rule_runner.h"
#include "player/word_groups.h"

namespace slplay {

// Words are separated by runs of blanks; words after the second are passed over.
Command look_up(const WordGroups& words, std::string_view typed);

// True when the typed line holds no word.
bool is_blank(std::string_view typed);

}  // namespace slplay
