#pragma once
// Pictures in play (GRAPH): the picture set shown in the mode of the game's graphics
// indicator, as the editor's retrieve shows it, with the game's text going on in the rows
// below it until CLS or the next picture.
#include <optional>
#include <string>

#include "platform/files/dos_files.h"
#include "player/game_set.h"
#include "player/play_state.h"

namespace slplay {

// The rows the text takes while a picture is shown.
inline constexpr int first_row_below_picture = 15;
inline constexpr int last_row_below_picture = 25;

// Shows the picture set `name` when the set in play has pictures (indicator E or C). A
// picture that is missing, or cannot be read or shown, shows nothing and the play goes on.
void show_picture(PlayState& state, const std::string& name);

// CLS: clears the screen; a picture shown ends, and the text takes the whole screen again.
void clear_screen(PlayState& state);

// Why `set`'s GRAPH of `name` would show nothing although the set has pictures; nothing
// when it would show the picture, or the set has none.
std::optional<std::string> picture_problem(const platform::DosFiles& files, const GameSet& set, const std::string& name);

}  // namespace slplay
