#pragma once
// SAVE and LOAD: the whole play to a saved play file and back. Whatever goes wrong is told
// in a line, and the play goes on as it was.
#include "player/play_state.h"
#include "player/save_file.h"

namespace slplay {

// Asks "Save to which file? " (an empty answer: NAME.SAV beside the game, NAME the set the
// play began with) and writes the play there, whole or not at all.
void save_play(PlayState& state);

// Asks "Restore from which file? " and, when the file holds a saved play of this game that
// fits its sets as they are, restores it.
void restore_play(PlayState& state);

// `text` without the blanks around it.
std::string_view without_blanks_around(std::string_view text);

// The play as a saved play.
SavedPlay saved_play_of(PlayState& state);
// Restores `saved` when it belongs to this game and fits its sets; otherwise changes
// nothing and returns why.
std::optional<std::string> restore(PlayState& state, const SavedPlay& saved);

}  // namespace slplay
