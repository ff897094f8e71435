#pragma once
// The keywords of a command entry body and the codes the command file holds for them.
#include <span>
#include <string_view>

namespace sloom {

struct Keyword {
    std::string_view text;  // what a body line begins with
    std::string_view code;  // three digits, written as they stand (LINK: in the number form)
};

// The codes that are not keywords of a body.
inline constexpr float wildcard_code = 544;  // a verb or noun beginning with "*"
inline constexpr float link_code = 539;
inline constexpr std::string_view link_keyword = "LINK";
inline constexpr std::size_t link_name_length = 8;

// The keywords in the order they are tried: where one keyword begins another, the longer
// one comes first ("AT>" before "AT", "SHOWF" before "SHOW", "RANDSET" before "RAND").
std::span<const Keyword> keyword_table();

// The first keyword that the line begins with, or nullptr.
const Keyword* find_keyword(std::string_view line);

}  // namespace sloom
