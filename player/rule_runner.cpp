#include "player/rule_runner.h"

#include "game_files/layout.h"
#include "player/actions.h"
#include "player/conditions.h"

namespace slplay {

namespace {

bool word_matches(long long code, long long number) {
    return code == game_files::wildcard_code || (number != 0 && code == number);
}

}  // namespace

bool run_command(PlayState& state, const Command& command) {
    // The set whose entries are tried; an action may take the play to another set (LINK,
    // LOAD), whose entries wait for the next turn.
    const GameSet& set = *current_set(state).set;
    for (const Entry& entry : set.entries) {
        if (!word_matches(entry.verb, command.verb) || !word_matches(entry.noun, command.noun)) continue;
        for (const Rule& rule : entry.rules) {
            bool all_hold = true;
            for (const Step& condition : rule.conditions) {
                if (!holds(state, StepPlace{set, entry, condition})) {
                    all_hold = false;
                    break;
                }
            }
            if (!all_hold) continue;
            for (const Step& action : rule.actions) {
                if (carry_out(state, StepPlace{set, entry, action}) == AfterAction::rule_ends) break;
            }
            return true;
        }
    }
    return false;
}

}  // namespace slplay
