/*
 * Asks again while the typed line holds no word. If run_command returns false, the not-understood
 * line is printed.
 */
#include "player/turn.h"

#include "player/player_texts.h"
#include "player/rule_runner.h"
#include "player/texts.h"
#include "player/word_lookup.h"

namespace slplay {

void play_turn(PlayState& state) {
    std::string typed;
    do typed = ask_line(state, texts::prompt);
    while (is_blank(typed));
    if (!run_command(state, look_up(current_set(state).set->words, typed))) print_line(state, texts::not_understood);
}

}  // namespace slplay
