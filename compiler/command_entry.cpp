// A command entry: the verb-noun line, looked up in the word list, then the body lines up
// to the next line that begins with ">", which goes back to the dispatcher as the next
// heading.
#include <string>

#include "compiler/compile_state.h"
#include "compiler/keyword_table.h"
#include "compiler/section_messages.h"
#include "compiler/sections.h"
#include "compiler/source_errors.h"
#include "compiler/source_reader.h"
#include "platform/run_time_error.h"

namespace sloom {

namespace {

constexpr std::string_view missing_noun_text = "MISSING NOUN OR SOMETHING IN COMMAND: ";
constexpr std::string_view too_many_spaces_text = "TOO MANY SPACES IN COMMAND: ";
constexpr std::string_view too_many_spaces_hint = "OR NOUN MISSING.";
constexpr std::string_view noun_missing_text = "NOUN MISSING AFTER >COMND VERB: ";
constexpr std::string_view not_in_list_start = "WORD ";
constexpr std::string_view not_in_list_end = " NOT IN WORD LIST.";
constexpr std::string_view missing_do_text = "MISSING DO IN A >COMND LINE.";
constexpr std::string_view missing_do_wait = "PRESS ENTER";
constexpr std::string_view body_keywords_as_nouns[] = {"DO", "IF"};
// Everything a body line says is in its first 20 characters.
constexpr std::size_t body_line_length = 20;

struct VerbAndNoun {
    std::string verb;
    std::string noun;
};

// The verb stands before the first blank, the noun between it and the next blank; what
// follows a second blank is ignored.
VerbAndNoun split_verb_noun(CompileState& state, const std::string& line) {
    const auto first = line.find(' ');
    if (first == std::string::npos) {
        stop_with_source_error(state, SourceError{{std::string(missing_noun_text) + line}, {},
                                                  ErrorWait::restart_prompt});
    }
    const auto second = line.find(' ', first + 1);
    if (second == first + 1) {
        stop_with_source_error(state, SourceError{{std::string(too_many_spaces_text) + line,
                                                   std::string(too_many_spaces_hint)},
                                                  {},
                                                  ErrorWait::restart_prompt});
    }
    const auto noun_end = second == std::string::npos ? line.size() : second;
    return {line.substr(0, first), line.substr(first + 1, noun_end - first - 1)};
}

// A verb-noun line longer than what is kept, as the split needs it: verb and noun cut
// after one character more than a word compares, their blanks where they were. The verb
// or noun may stand beyond the kept part, so the whole line is read.
std::string verb_noun_of_long_line(CompileState& state, const std::string& kept) {
    constexpr std::size_t compared = word_length + 1;
    std::string compact;
    int blanks = 0;                  // seen so far, at most the two that end verb and noun
    std::size_t part_length = 0;     // of the verb or noun being read
    auto take = [&](std::string_view piece) {
        for (char c : piece) {
            if (blanks == 2) return;
            if (c == ' ') {
                compact += c;
                ++blanks;
                part_length = 0;
            } else if (part_length++ < compared) {
                compact += c;
            }
        }
    };
    take(kept);
    for_rest_of_current_line(state, take);
    return compact;
}

bool is_wildcard(const std::string& word) { return begins_with(word, '*'); }

long find_word(CompileState& state, const std::string& word) {
    try {
        return state.words.find(word, state.compilation.word_record_count);
    } catch (const platform::RunTimeError& error) {
        stop_with_source_fault(state, error, too_many_groups_text);
    }
}

void check_found(CompileState& state, long number, const std::string& text) {
    if (number == 0 && !is_wildcard(text)) {
        // The word as the table compares it, cut or padded to its length.
        stop_with_source_error(state, SourceError{{std::string(not_in_list_start) + as_word(text) +
                                                   std::string(not_in_list_end)},
                                                  {},
                                                  ErrorWait::restart_prompt});
    }
}

float item_code(long number, const std::string& word) {
    return is_wildcard(word) ? wildcard_code : static_cast<float>(number);
}

void read_verb_noun_line(CompileState& state) {
    auto& compilation = state.compilation;
    const std::string line = read_source_line(state);
    ++compilation.command_entry_count;
    count_source_line(state);
    echo_source_line(state, StepLine{line, true});

    const VerbAndNoun parts = current_line_is_cut(state) ? split_verb_noun(state, verb_noun_of_long_line(state, line))
                                                         : split_verb_noun(state, line);
    for (std::string_view keyword : body_keywords_as_nouns) {
        if (parts.noun == keyword) {
            stop_with_source_error(state, SourceError{{std::string(noun_missing_text) + parts.verb},
                                                      std::string(restart_text)});
        }
    }

    const long verb_number = find_word(state, parts.verb);
    const long noun_number = find_word(state, parts.noun);
    check_found(state, verb_number, parts.verb);
    check_found(state, noun_number, parts.noun);
    state.files.append_command_number(item_code(verb_number, parts.verb));
    state.files.append_command_number(item_code(noun_number, parts.noun));
}

}  // namespace

void read_command_entry(CompileState& state) {
    enter_step(state, Step::command_entry);
    auto& compilation = state.compilation;
    if (compilation.first_command_mark == 0) compilation.first_command_mark = compilation.source_line_count.value();
    state.files.append_command_number(entry_start_code);
    read_verb_noun_line(state);
    compilation.do_seen = false;

    enter_step(state, Step::command_body);
    for (;;) {
        // The current line itself is cut and examined: the line that ends the entry stays
        // there for the dispatcher.
        std::string& line = state.source.current_line;
        read_source_line(state);
        echo_source_line(state, StepLine{line, true});
        // Empty lines are passed over as though they were not there: neither counted nor written.
        if (line.empty()) continue;
        // The line that ends the entry is the dispatcher's to count, as the next heading.
        const bool ends_entry = begins_with(line, '>');
        if (!ends_entry) count_source_line(state);
        if (line.size() > body_line_length) line.resize(body_line_length);
        if ((ends_entry || begins_with(line, '<')) && !compilation.do_seen) {
            stop_with_source_error(state, SourceError{{std::string(missing_do_text)}, std::string(missing_do_wait)});
        }
        if (ends_entry) return;
        translate_body_line(state, line);
    }
}

}  // namespace sloom
