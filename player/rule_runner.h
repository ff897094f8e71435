#pragma once
// A turn's command carried out: the command entries tried in their order, and in a
// matching entry its rules, until one whose conditions all hold has run.
#include "player/play_state.h"

namespace slplay {

struct Command {
    long long verb = 0;  // word group numbers; 0 for a word not in the word file, or none
    long long noun = 0;
};

// True when a rule ran; false when no rule of any matching entry held.
bool run_command(PlayState& state, const Command& command);

}  // namespace slplay
