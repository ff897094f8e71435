#pragma once
// The conditions of a rule.
#include "player/play_state.h"
#include "player/steps.h"

namespace slplay {

// Whether the condition holds now. Stops the play (GameFileError) when it names what the
// set in play lacks.
bool holds(PlayState& state, const StepPlace& place);

// A flag of either bank; the number has been checked (flag_number).
float& flag(PlayState& state, Bank bank, float number);

// Where object `number` of the set in play lies now.
long long& object_location(PlayState& state, long long number);

}  // namespace slplay
