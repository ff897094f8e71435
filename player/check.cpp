#include "player/check.h"

#include <algorithm>
#include <deque>
#include <set>

#include "game_files/layout.h"
#include "player/game_set.h"
#include "player/game_sets.h"
#include "player/picture_display.h"
#include "player/steps.h"

namespace slplay {

namespace {

constexpr long long opening_message = 1;

// A set read, with the problems its reading found, waiting for its steps to be checked.
struct Pending {
    std::unique_ptr<GameSet> set;
    Problems problems;
};

// Where a problem stands: the files other than the command file first, then the command
// file's lines in order.
bool stands_before(const Problem& a, const Problem& b) {
    const bool a_in_commands = a.file.ends_with(game_files::command_extension);
    const bool b_in_commands = b.file.ends_with(game_files::command_extension);
    if (a_in_commands != b_in_commands) return b_in_commands;
    return a.line < b.line;
}

struct Checker {
    const platform::DosFiles& files;
    Problems problems;               // of the sets checked so far, set by set
    Problems* of_set = nullptr;      // of the set being checked
    std::set<std::string> met;       // sets loaded or refused, by key
    std::deque<Pending> to_check;

    void check_word(const GameSet& set, const Entry& entry, long long number, std::string_view which) {
        if (number == game_files::wildcard_code || set.words.is_written(number)) return;
        of_set->push_back(Problem{set.file_name(game_files::command_extension), entry.line, entry.number,
                                   entry_words(entry, set.words),
                                   "the " + std::string(which) + "'s word group " + std::to_string(number) +
                                       " was never written in " + set.file_name(game_files::word_extension)});
    }

    // An operand that reads as a keyword's code is most likely a keyword whose own operand
    // was left out ("PRINT 12" on one line of the source leaves PRINT without its number).
    void check_operands_for_codes(const StepPlace& place) {
        const std::optional<Meaning> meaning = meaning_of(static_cast<int>(place.step.code));
        for (int i = 0; meaning && i < number_count(meaning->operands); ++i) {
            const float operand = place.step.numbers[static_cast<std::size_t>(i)];
            if (operand < game_files::lowest_code || operand > game_files::highest_code || whole(operand) != operand) continue;
            of_set->push_back(step_problem(place, "the operand " + number_text(operand) +
                                                       " reads as a keyword's code: is an operand missing after " +
                                                       std::string(keyword_name(place.step.code)) + "?"));
        }
    }

    void check_link(const StepPlace& place) {
        const std::string key = set_key(place.step.name);
        if (met.contains(key)) return;
        met.insert(key);
        Problems found;
        std::unique_ptr<GameSet> target = load_game_set(files, place.set.place, place.step.name, found);
        if (!target) {
            of_set->push_back(step_problem(place, "the set cannot be played: " + found.front().description()));
            return;
        }
        to_check.push_back(Pending{std::move(target), std::move(found)});
    }

    void check_step(const StepPlace& place) {
        // The likely cause first: an operand that is a keyword's code explains what follows.
        check_operands_for_codes(place);
        if (const std::optional<std::string> missing = missing_reference(place.set, place.step))
            of_set->push_back(step_problem(place, *missing));
        if (place.step.code == Code::graph) {
            if (const std::optional<std::string> picture = picture_problem(files, place.set, place.step.name))
                of_set->push_back(step_problem(place, *picture));
        }
        if (place.step.code == Code::link) check_link(place);
    }

    void check_set(Pending& pending) {
        const GameSet& set = *pending.set;
        of_set = &pending.problems;
        for (const Entry& entry : set.entries) {
            check_word(set, entry, entry.verb, "verb");
            check_word(set, entry, entry.noun, "noun");
            for (const Rule& rule : entry.rules) {
                for (const Step& step : rule.conditions) check_step(StepPlace{set, entry, step});
                for (const Step& step : rule.actions) check_step(StepPlace{set, entry, step});
            }
        }
        std::stable_sort(pending.problems.begin(), pending.problems.end(), stands_before);
        problems.insert(problems.end(), pending.problems.begin(), pending.problems.end());
    }
};

}  // namespace

int check_game(const platform::DosFiles& files, const std::string& dos_name, std::ostream& out) {
    const auto [place, name] = split_set_name(dos_name);
    Checker checker{files, {}, nullptr, {}, {}};
    Problems found;
    std::unique_ptr<GameSet> first = load_game_set(files, place, name, found);
    if (!first) {
        for (const Problem& problem : found) out << problem.description() << "\n";
        out << dos_name << ": the game cannot be read\n";
        return 2;
    }
    if (first->message_file.is_open() && !first->message(opening_message))
        found.push_back(Problem{first->message_file_name(), 0, 0, "", "message 1, which opens the play, was never written"});
    checker.met.insert(set_key(name));
    checker.to_check.push_back(Pending{std::move(first), std::move(found)});
    // Each set checked once, however many LINKs lead to it.
    std::vector<Pending> checked;
    while (!checker.to_check.empty()) {
        checked.push_back(std::move(checker.to_check.front()));
        checker.to_check.pop_front();
        checker.check_set(checked.back());
    }
    for (const Problem& problem : checker.problems) out << problem.description() << "\n";
    const std::size_t count = checker.problems.size();
    if (count == 0) {
        out << dos_name << ": no problems found\n";
        return 0;
    }
    out << dos_name << ": " << count << (count == 1 ? " problem" : " problems") << " found\n";
    return 1;
}

}  // namespace slplay
