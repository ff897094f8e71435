#include "compiler/word_table.h"

#include <algorithm>
#include <utility>

#include "platform/run_time_error.h"

namespace sloom {

namespace {
[[noreturn]] void past_the_table() {
    throw platform::RunTimeError{platform::error_numbers::subscript_out_of_range};
}
}  // namespace

std::string as_word(std::string_view text) {
    std::string word(text.substr(0, word_length));
    word.resize(word_length, ' ');
    return word;
}

WordTable::WordTable() : rows_(word_table_rows) {}

void WordTable::clear() {
    for (auto& row : rows_) row.fill(std::nullopt);
    rows_holding_.clear();
}

bool WordTable::row_holds(long word_number, const std::string& word) const {
    return std::ranges::any_of(rows_[word_number - 1], [&](const auto& slot) { return slot && *slot == word; });
}

void WordTable::store(long word_number, int slot, const std::string& word) {
    if (word_number < 1 || word_number > word_table_rows || slot < 1 || slot > slots_per_group)
        past_the_table();
    std::optional<std::string>& stored = rows_[word_number - 1][slot - 1];
    const std::optional<std::string> replaced = std::exchange(stored, word);
    if (replaced && !row_holds(word_number, *replaced)) {
        auto entry = rows_holding_.find(*replaced);
        std::erase(entry->second, word_number);
        if (entry->second.empty()) rows_holding_.erase(entry);
    }
    std::vector<long>& rows = rows_holding_[word];
    const auto place = std::ranges::lower_bound(rows, word_number);
    if (place == rows.end() || *place != word_number) rows.insert(place, word_number);
}

long WordTable::find(std::string_view text, long record_count) const {
    // The word formed where it costs nothing: every command entry searches for two.
    std::array<char, word_length> word;
    word.fill(' ');
    text = text.substr(0, word_length);
    std::ranges::copy(text, word.begin());
    // The lowest row holding the word, when the search reaches it.
    const auto entry = rows_holding_.find(std::string_view(word.data(), word.size()));
    if (entry != rows_holding_.end() && entry->second.front() <= record_count) return entry->second.front();
    // The table has no row past its last: a search that gets there fails, as the word
    // file may hold more groups than the table (groups of earlier compilations).
    if (record_count > word_table_rows) past_the_table();
    return 0;
}

}  // namespace sloom
