#pragma once
// One turn of a play: the prompt, the command typed, and what it does.
#include "player/play_state.h"

namespace slplay {

// Shows the prompt until a command with a word is typed, and carries it out; "I don't
// understand that." when no rule took it.
void play_turn(PlayState& state);

}  // namespace slplay
