#pragma once
// How the play's texts reach the player: lines wrapped at their last blank before the
// screen's edge, a --More-- pause when more than a screenful went by since the last key,
// questions answered with a line or a key, and each line copied to the transcript.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/play_state.h"

namespace slplay {

// The longest command or answer typed on a line.
inline constexpr std::size_t longest_typed_line = 78;

// The screen lines one line of text takes: cut at its last blank before column `width`
// (a word longer than a line cut where the line ends), the blanks at the cut left out.
std::vector<std::string_view> wrapped(std::string_view line, int width);

// Prints a line of text on a line of its own (the ones it wraps onto included).
void print_line(PlayState& state, std::string_view line);
void print_lines(PlayState& state, const std::vector<std::string>& lines);

// Shows `prompt` on a new line and returns the line typed after it. The transcript gets
// the line as it stands on the screen: the prompt, then the answer.
std::string ask_line(PlayState& state, std::string_view prompt);
// Shows `question` on a new line, waits for a key and shows it (when it is a character);
// returns the key's code (0 for an extended key, whose scan code is passed over).
std::uint8_t ask_key(PlayState& state, std::string_view question);
// Waits for a key and shows nothing.
void wait_for_key(PlayState& state);

// The cursor to the start of a line: a new one unless it stands at the start already.
void start_new_line(PlayState& state);

}  // namespace slplay
