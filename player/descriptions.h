#pragma once
// What the player sees of the game's world: the location (SHOW, SHOWF) and what they
// carry (INVEN).
#include "player/play_state.h"

namespace slplay {

// The location's name on a line of its own, then its description; with `objects`, then
// "You can see:" and the description of each object lying here (nothing when none).
// Stops the play when the location was never written.
void show_location(PlayState& state, bool objects);

// "You are carrying:" and the description of each object carried, or "You are carrying
// nothing."
void show_inventory(PlayState& state);

}  // namespace slplay
