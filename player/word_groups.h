#pragma once
// The word file read whole: the words of each written group, and the word lookup that
// turns a typed word into its group's number.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game_files/layout.h"
#include "platform/files/record_input.h"

namespace slplay {

class WordGroups {
public:
    WordGroups() = default;
    // Every written record of the word file. A slot of plain blanks is unused, and a stored
    // word of blanks is no word.
    explicit WordGroups(const platform::RecordInput& word_file);

    // The number of the lowest group holding `word` (cut to a word's width), letters
    // compared without regard to case and blanks at the end ignored; 0 for none.
    long long number_of(std::string_view word) const;
    // The group's first word; empty when the group was never written or holds none.
    std::string first_word(long long group) const;
    bool is_written(long long group) const { return groups_.contains(group); }

private:
    std::map<long long, std::array<std::string, game_files::words_in_a_group>> groups_;
    std::unordered_map<std::string, long long> numbers_;  // by the word in capitals
};

}  // namespace slplay
