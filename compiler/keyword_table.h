#pragma once
// The keywords of a command entry body and the codes the command file holds for them.
#include <span>
#include <string_view>

#include "game_files/keywords.h"
#include "game_files/layout.h"

namespace sloom {

using game_files::Keyword;

// The codes that are not keywords of a body.
inline constexpr float wildcard_code = game_files::wildcard_code;  // a verb or noun beginning with "*"
inline constexpr float link_code = game_files::link_code;
using game_files::link_keyword;
using game_files::link_name_length;

// The keywords in the order they are tried: where one keyword begins another, the longer
// one comes first ("AT>" before "AT", "SHOWF" before "SHOW", "RANDSET" before "RAND").
std::span<const Keyword> keyword_table();

// The first keyword that the line begins with, or nullptr.
const Keyword* find_keyword(std::string_view line);

}  // namespace sloom
