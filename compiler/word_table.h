#pragma once
// The word table: rows for word numbers 1 to 301, four slots each, holding the plain
// 20-character words of the groups of the current compilation.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sloom {

inline constexpr int word_length = 20;
inline constexpr int word_table_rows = 301;
inline constexpr int slots_per_group = 4;

// A word as the table compares it: cut after its 20th character or padded with blanks.
std::string as_word(std::string_view text);

class WordTable {
public:
    WordTable();
    void clear();
    // Stores a 20-character word; run-time error 9 for a word number above 301.
    void store(long word_number, int slot, const std::string& word);
    // The lowest word number 1..record_count whose group holds the word that `text`
    // makes (as as_word makes it), 0 when none; run-time error 9 when the search reaches
    // a row past the table's end.
    long find(std::string_view text, long record_count) const;

private:
    bool row_holds(long word_number, const std::string& word) const;

    // Looked up by string views as well, so that a search needs no string of its own.
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };

    std::vector<std::array<std::optional<std::string>, slots_per_group>> rows_;
    // Every stored word with the word numbers of the rows holding it, lowest first, so
    // that the search of each command entry costs one look-up, not 1,204 comparisons.
    std::unordered_map<std::string, std::vector<long>, WordHash, std::equal_to<>> rows_holding_;
};

}  // namespace sloom
