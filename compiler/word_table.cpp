#include "compiler/word_table.h"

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
}

void WordTable::store(long word_number, int slot, const std::string& word) {
    if (word_number < 1 || word_number > word_table_rows || slot < 1 || slot > slots_per_group)
        past_the_table();
    rows_[word_number - 1][slot - 1] = word;
}

long WordTable::find(const std::string& word, long record_count) const {
    for (long number = 1; number <= record_count; ++number) {
        // The table has no row past its last: a search that gets there fails, as the
        // word file may hold more groups than the table (groups of earlier compilations).
        if (number > word_table_rows) past_the_table();
        for (const auto& slot : rows_[number - 1])
            if (slot && *slot == word) return number;
    }
    return 0;
}

}  // namespace sloom
