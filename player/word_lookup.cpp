/*
 * Splits a typed line at blanks into two words at most and turns each into a group number. An
 * unknown word gives 0, and a word that is not there leaves its field as Command starts it.
 */
#include "player/word_lookup.h"

#include <vector>

namespace slplay {

namespace {

constexpr char blank = ' ';

// The first `count` words of the line at most.
std::vector<std::string_view> first_words(std::string_view typed, std::size_t count) {
    std::vector<std::string_view> words;
    // For "  GET   LAMP NOW" with 2 words wanted, the leading blanks are skipped, then "GET", then
    // "LAMP", and "NOW" is never reached.
    while (words.size() < count) {
        const std::size_t start = typed.find_first_not_of(blank);
        if (start == std::string_view::npos) break;
        typed.remove_prefix(start);
        // npos when the word runs to the end of the line; substr then takes all of the rest.
        const std::size_t end = typed.find(blank);
        words.push_back(typed.substr(0, end));
        if (end == std::string_view::npos) break;
        typed.remove_prefix(end);
    }
    return words;
}

}  // namespace

Command look_up(const WordGroups& words, std::string_view typed) {
    const std::vector<std::string_view> found = first_words(typed, 2);
    Command command;
    if (found.size() > 0) command.verb = words.number_of(found[0]);
    if (found.size() > 1) command.noun = words.number_of(found[1]);
    return command;
}

// Only the blank counts as a separator, so an empty line is blank too, while a line holding a tab
// is not.
bool is_blank(std::string_view typed) { return typed.find_first_not_of(blank) == std::string_view::npos; }

}  // namespace slplay
