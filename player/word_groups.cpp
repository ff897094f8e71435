/*
 * Loading fills two maps. groups_ holds each written group's decoded words by slot, and numbers_
 * maps each word in capitals to the first group that holds it. After the constructor, number_of
 * and first_word only read these maps, so a lookup costs one hash search.
 */
#include "player/word_groups.h"

#include <algorithm>
#include <cctype>

#include "player/records.h"

namespace slplay {

namespace {

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
std::string in_capitals(std::string_view word) {
    std::string capitals(word);
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return capitals;
}

}  // namespace

WordGroups::WordGroups(const platform::RecordInput& word_file) {
    for_each_written(word_file, [this](long long number, std::string_view record) {
        // operator[] creates the group's entry before any slot is read, so a written record whose
        // slots are all unused still counts for is_written.
        auto& words = groups_[number];
        for (int slot = 0; slot < game_files::words_in_a_group; ++slot) {
            const std::string_view field = record.substr(static_cast<std::size_t>(slot * game_files::word_width),
                                                         static_cast<std::size_t>(game_files::word_width));
            // An unused slot is plain blanks; a used one is encoded with its padding.
            if (without_trailing_blanks(field).empty()) continue;
            // A used slot can decode to blanks alone, and that is no word either.
            const std::string word(without_trailing_blanks(decode(field)));
            if (word.empty()) continue;
            words[static_cast<std::size_t>(slot)] = word;
            // Groups come in the order of their numbers: the first to hold a word keeps it.
            numbers_.emplace(in_capitals(word), number);
        }
    });
}

long long WordGroups::number_of(std::string_view word) const {
    // Only a word's width of the typed word counts, so a longer word matches the stored word made
    // of its first letters.
    word = without_trailing_blanks(word.substr(0, static_cast<std::size_t>(game_files::word_width)));
    if (word.empty()) return 0;
    const auto found = numbers_.find(in_capitals(word));
    return found == numbers_.end() ? 0 : found->second;
}

std::string WordGroups::first_word(long long group) const {
    const auto found = groups_.find(group);
    if (found == groups_.end()) return {};
    // Slots are read in order, so unused slots before a word are passed over.
    for (const std::string& word : found->second)
        if (!word.empty()) return word;
    return {};
}

}  // namespace slplay
