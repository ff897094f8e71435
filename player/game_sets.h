#pragma once
// The sets of a play: the one it begins with, those LINK goes on with, each loaded once and
// keeping its own state while the play is elsewhere.
#include <string>

#include "player/play_state.h"
#include "player/steps.h"

namespace slplay {

// The set called `name` (on the play's drive), loaded when the play meets it first. Nothing
// when it cannot be played: its problems are added to `problems`.
SetState* set_named(PlayState& state, const std::string& name, Problems& problems);

// A set's state as at its beginning: at location 1, each object at its start location.
void reset(SetState& set_state);

// Clears the screen, prints message 1 of the set the play begins with and describes its
// location 1 in full. Stops the play (GameFileError) when the set has a problem.
void begin_play(PlayState& state);

// Goes on with the set `name`: at its location 1 the first time, else where the play left
// it; the location described in full. Stops the play at `place` when the set cannot be played.
void link_to(PlayState& state, const StepPlace& place, const std::string& name);

}  // namespace slplay
