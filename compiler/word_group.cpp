// The word list section: one word group per >WORDS heading, one word per line, closed by
// a "<" line. The words go to the word table for the command entries and to one record of
// the word file.
#include <string>

#include "compiler/compile_state.h"
#include "compiler/section_messages.h"
#include "compiler/sections.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr std::string_view long_word_start = "WORD ";
constexpr std::string_view long_word_end = " EXCEEDS 20 CHARACTERS.  TRUNCATING.";

constexpr std::string_view words_error_title = ".ADV FILE >WORDS ERROR!!!";
constexpr std::string_view words_error_hint = "You may need a < for WORD: ";
constexpr std::string_view words_error_exit = "Press ENTER to exit STORYLOOM.";
constexpr std::string_view words_counter_label = "WORDS:   ";

// A word line longer than a word is no error: the author is told, and the word is cut.
void warn_long_word(CompileState& state, const std::string& line) {
    report_warning(state, std::string(long_word_start) + line + std::string(long_word_end));
}

void show_groups_count(CompileState& state) {
    show_counter(state.pc.console, words_counter_row, words_counter_label, state.compilation.groups_count);
}

}  // namespace

void read_word_group(CompileState& state) {
    enter_step(state, Step::word_group);
    auto& compilation = state.compilation;
    std::string first_word;  // for the message when the closing line is missing

    for (;;) {
        const std::string line = read_source_line(state);
        if (line.size() > word_length) warn_long_word(state, line);
        const std::string word = as_word(line);
        const std::string encoded = common_line_step(state, word);
        ++compilation.slot_count;

        if (begins_with(word, '>')) {
            stop_with_source_error(state, SourceError{{std::string(words_error_title),
                                                       std::string(words_error_hint) + first_word},
                                                      std::string(words_error_exit),
                                                      ErrorWait::single_key_answer});
        }
        if (begins_with(word, '<')) break;
        // Words after the fourth are read and counted but kept nowhere.
        if (compilation.slot_count <= slots_per_group) {
            compilation.pending_words[compilation.slot_count - 1] = encoded;
            try {
                state.words.store(compilation.word_record_count + 1, compilation.slot_count, word);
            } catch (const platform::RunTimeError& error) {
                stop_with_source_fault(state, error, too_many_groups_text);
            }
            if (compilation.slot_count == 1) first_word = word;
        }
    }

    ++compilation.word_record_count;
    state.files.write_word(compilation.word_record_count, compilation.pending_words);
    compilation.pending_words.fill(std::string());
    compilation.slot_count = 0;
    ++compilation.groups_count;
    show_groups_count(state);
}

}  // namespace sloom
