#pragma once
// The texts the player itself prints; every other text of a play comes from the game.
#include <string_view>

namespace slplay::texts {

inline constexpr std::string_view prompt = "> ";
inline constexpr std::string_view not_understood = "I don't understand that.";
inline constexpr std::string_view you_can_see = "You can see:";
inline constexpr std::string_view carrying = "You are carrying:";
inline constexpr std::string_view carrying_nothing = "You are carrying nothing.";
inline constexpr std::string_view more = "--More--";
inline constexpr std::string_view quit_question = "Do you really want to quit (Y/N)? ";
inline constexpr std::string_view save_question = "Save to which file? ";
inline constexpr std::string_view load_question = "Restore from which file? ";
inline constexpr std::string_view save_extension = ".SAV";
// Followed by the file's name and why; the play goes on as it was.
inline constexpr std::string_view save_failed = "The play was not saved in ";
inline constexpr std::string_view load_failed = "No play was restored from ";
inline constexpr std::string_view load_refused = "The play was not restored from ";
// Put after the problem that stopped a play when the set has more.
inline constexpr std::string_view more_problems = "(slplay --check lists every problem of the set)";

}  // namespace slplay::texts
