#include "player/command_file.h"

#include <optional>
#include <string_view>

#include "game_files/layout.h"
#include "platform/numbers/numbers.h"

namespace slplay {

namespace {

// No line of a command file that the compiler wrote is longer; the rest of a longer one
// is passed over (it can be no number and no keyword's code).
constexpr std::size_t kept_line_length = 64;
// How much of a line a problem quotes.
constexpr std::size_t quoted_length = 24;
constexpr int highest_character_code = 255;
// The largest word number: far beyond any word file.
constexpr long long highest_word_number = 16'777'216;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The number a whole line holds (blanks around it allowed), if it holds one and nothing else.
std::optional<float> number_in(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || platform::decimal_length(line) != line.size()) return std::nullopt;
    return platform::read_decimal(line);
}

// The whole number a line holds, if it holds one.
std::optional<long long> whole_number_in(std::string_view line) {
    const std::optional<float> number = number_in(line);
    if (!number || platform::round_half_even(*number) != *number) return std::nullopt;
    constexpr long long unreasonable = 1LL << 40;
    const long long whole = platform::whole_in_range(*number, -unreasonable, unreasonable, unreasonable + 1);
    if (whole > unreasonable) return std::nullopt;
    return whole;
}

std::string quoted_line(std::string_view line) {
    std::string quote = "\"" + std::string(line.substr(0, quoted_length));
    if (line.size() > quoted_length) quote += "...";
    return quote + "\"";
}

bool is_entry_start(std::string_view line) { return whole_number_in(line) == game_files::entry_start_code; }

// The lines of the command file, one at a time, counted.
class Lines {
public:
    explicit Lines(platform::TextInput& input) : input_(input) {}
    std::optional<std::string> next() {
        if (input_.at_end()) return std::nullopt;
        input_.read_line(buffer_, kept_line_length);
        ++number_;
        return buffer_;
    }
    long long number() const { return number_; }

private:
    platform::TextInput& input_;
    std::string buffer_;
    long long number_ = 0;
};

class EntryReader {
public:
    EntryReader(Lines& lines, const WordGroups& words, Problems& problems, std::string file)
        : lines_(lines), words_(words), problems_(problems), file_(std::move(file)) {}

    // Reads the entry whose start code was the last line read; returns the line that
    // follows it (the next entry's start, or nothing at the end of the file). The entry is
    // added when its verb and noun could be read.
    std::optional<std::string> read(long long number, std::vector<Entry>& entries) {
        entry_ = Entry{};
        entry_.number = number;
        entry_.line = lines_.number();
        rule_ = Rule{};
        rule_started_ = false;
        in_actions_ = false;
        cut_ = false;
        if (!read_word(entry_.verb, "verb") || !read_word(entry_.noun, "noun")) return skip_to_next_entry();
        // An entry with a problem is kept as far as it could be read: a check looks at its
        // steps too (a keyword that took the next keyword's code as its operand explains a
        // problem found after it). A set with a problem is never played.
        std::optional<std::string> line = lines_.next();
        while (line && !is_entry_start(*line) && !cut_) {
            if (!read_keyword(*line)) {
                line = skip_to_next_entry();
                break;
            }
            if (!cut_) line = lines_.next();
        }
        finish_rule();
        entries.push_back(std::move(entry_));
        return cut_ ? std::nullopt : line;
    }

private:
    void add_problem(long long line, std::string text) {
        problems_.push_back(Problem{file_, line, entry_.number, entry_.verb != 0 && entry_.noun != 0 ? entry_words(entry_, words_) : "",
                                    std::move(text)});
    }

    bool read_word(long long& number, std::string_view which) {
        const std::optional<std::string> line = lines_.next();
        if (!line) {
            add_problem(lines_.number(), "the command file ends inside this entry, before its " + std::string(which));
            return false;
        }
        const std::optional<long long> word = whole_number_in(*line);
        if (!word || *word < 1 || *word > highest_word_number) {
            add_problem(lines_.number(), "the " + std::string(which) + " line " + quoted_line(*line) + " is no word number");
            return false;
        }
        number = *word;
        return true;
    }

    std::optional<std::string> skip_to_next_entry() {
        std::optional<std::string> line = lines_.next();
        while (line && !is_entry_start(*line)) line = lines_.next();
        return line;
    }

    void finish_rule() {
        if (rule_started_) entry_.rules.push_back(std::move(rule_));
        rule_ = Rule{};
        rule_started_ = false;
        in_actions_ = false;
    }

    // False when the line holds no keyword: where the operands stand is then unknown.
    bool read_keyword(const std::string& line) {
        const std::optional<long long> code = whole_number_in(line);
        const std::optional<Meaning> meaning = code ? meaning_of(static_cast<int>(*code)) : std::nullopt;
        if (!meaning) {
            add_problem(lines_.number(), quoted_line(line) + " stands where a keyword belongs");
            return false;
        }
        const std::string name(keyword_name(meaning->code));
        switch (meaning->role) {
            case Role::rule_start:
                if (in_actions_) add_problem(lines_.number(), "IF after the DO of a rule: is a \"<\" missing before it?");
                rule_started_ = true;
                return true;
            case Role::actions_start:
                if (in_actions_) add_problem(lines_.number(), "a second DO in one rule: is a \"<\" missing before it?");
                rule_started_ = true;
                in_actions_ = true;
                return true;
            case Role::rule_end:
                finish_rule();
                return true;
            case Role::condition:
                if (in_actions_) add_problem(lines_.number(), "the condition " + name + " stands among the actions, after DO");
                break;
            case Role::action:
                if (!in_actions_) add_problem(lines_.number(), "the action " + name + " stands before the rule's DO");
                break;
        }
        rule_started_ = true;
        Step step{meaning->code, {}, {}, lines_.number()};
        read_operands(*meaning, step);
        (meaning->role == Role::condition ? rule_.conditions : rule_.actions).push_back(std::move(step));
        return true;
    }

    // The next operand line; a problem when the file ends before it.
    std::optional<std::string> operand_line(const Step& step) {
        std::optional<std::string> line = lines_.next();
        if (!line) {
            add_problem(step.line, "the command file ends inside this entry: " + std::string(keyword_name(step.code)) +
                                       " lacks its operand");
            cut_ = true;
        }
        return line;
    }

    void read_operands(const Meaning& meaning, Step& step) {
        const std::string name(keyword_name(step.code));
        switch (meaning.operands) {
            case Operands::none: return;
            case Operands::one_number:
            case Operands::two_numbers:
                for (int i = 0; i < number_count(meaning.operands); ++i) {
                    const std::optional<std::string> line = operand_line(step);
                    if (!line) return;
                    const std::optional<float> number = number_in(*line);
                    if (!number)
                        add_problem(lines_.number(), "the operand " + quoted_line(*line) + " of " + name + " is no number");
                    else
                        step.numbers[static_cast<std::size_t>(i)] = *number;
                }
                return;
            case Operands::name_line: {
                const std::optional<std::string> line = operand_line(step);
                if (line) step.name = trimmed(*line);
                return;
            }
            case Operands::link_name: {
                std::string set_name;
                for (std::size_t i = 0; i < game_files::link_name_length; ++i) {
                    const std::optional<std::string> line = operand_line(step);
                    if (!line) return;
                    const std::optional<long long> character = whole_number_in(*line);
                    if (!character || *character < 0 || *character > highest_character_code)
                        add_problem(lines_.number(), "the line " + quoted_line(*line) + " of LINK's set name is no character code (0-255)");
                    else
                        set_name += static_cast<char>(*character);
                }
                step.name = trimmed(set_name);
                return;
            }
        }
    }

    Lines& lines_;
    const WordGroups& words_;
    Problems& problems_;
    std::string file_;
    Entry entry_;
    Rule rule_;
    bool rule_started_ = false;
    bool in_actions_ = false;
    bool cut_ = false;   // the file ended inside an operand
};

}  // namespace

std::string entry_words(const Entry& entry, const WordGroups& words) {
    auto word = [&words](long long number) -> std::string {
        if (number == game_files::wildcard_code) return "*";
        std::string first = words.first_word(number);
        return first.empty() ? "#" + std::to_string(number) : first;
    };
    return word(entry.verb) + " " + word(entry.noun);
}

std::vector<Entry> read_command_file(platform::TextInput& input, const WordGroups& words, Problems& problems) {
    Lines lines(input);
    std::vector<Entry> entries;
    long long entry_count = 0;
    EntryReader reader(lines, words, problems, input.name());
    std::optional<std::string> line = lines.next();
    while (line) {
        if (!is_entry_start(*line)) {
            problems.push_back(Problem{input.name(), lines.number(), 0, "",
                                       quoted_line(*line) + " stands where an entry begins (" +
                                           std::to_string(game_files::entry_start_code) + ")"});
            do line = lines.next();
            while (line && !is_entry_start(*line));
            continue;
        }
        line = reader.read(++entry_count, entries);
    }
    return entries;
}

}  // namespace slplay
