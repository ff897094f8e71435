#pragma once
// The actions of a rule.
#include "player/play_state.h"
#include "player/steps.h"

namespace slplay {

enum class AfterAction {
    go_on,      // the rule's next action follows
    rule_ends,  // LINK: the actions after it are not carried out
};

// Carries out the action. Stops the play (GameFileError) when it names what the set in play
// lacks; END, and QUIT answered Y, end it (PlayEnded).
AfterAction carry_out(PlayState& state, const StepPlace& place);

}  // namespace slplay
