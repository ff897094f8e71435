#pragma once
// The keywords of a command entry's body and the codes the command file holds for them,
// in the order a body line is tried against them: where one keyword begins another, the
// longer one comes first ("AT>" before "AT", "SHOWF" before "SHOW", "RANDSET" before
// "RAND"). What each does in play is the player's affair.
#include <array>
#include <string_view>

namespace game_files {

struct Keyword {
    std::string_view text;  // what a body line begins with
    std::string_view code;  // three digits, written as they stand (LINK: in the number form)
};

inline constexpr std::string_view link_keyword = "LINK";

inline constexpr std::array<Keyword, 43> keywords{{
    {"IF", "543"},       {"DO", "542"},       {"<", "541"},
    {"NOTAT", "502"},    {"AT>", "503"},      {"AT<", "504"},      {"AT", "505"},
    {"EXIST", "506"},    {"GONE", "507"},     {"PRESENT", "508"},  {"NOTEXIST", "509"},
    {"FLAG=", "510"},    {"FLAG<>", "511"},   {"FLAG>", "512"},    {"FLAG<", "513"},
    {"FFLAG=", "514"},   {"FFLAG<>", "515"},  {"FFLAG>", "516"},   {"FFLAG<", "517"},
    {"CLS", "519"},      {"DROP", "520"},     {"DUMP", "521"},     {"END", "522"},
    {"INVEN", "523"},    {"LOAD", "524"},     {"PRESSKEY", "525"}, {"QUIT", "526"},
    {"SAVE", "527"},     {"SHOWF", "538"},    {"SHOW", "528"},     {"FLAGSET", "529"},
    {"FLAGADD", "530"},  {"FFLAGADD", "531"}, {"FFLAGDEC", "532"}, {"GOTO", "533"},
    {"OBJ", "534"},      {"PAUSE", "535"},    {"PRINT", "536"},    {"RANDSET", "537"},
    {"RAND", "518"},     {"SOUND", "540"},    {"GRAPH", "545"},    {link_keyword, "539"},
}};

// A keyword's code as a number.
constexpr int code_number(const Keyword& keyword) {
    int number = 0;
    for (const char digit : keyword.code) number = number * 10 + (digit - '0');
    return number;
}

// The code of the keyword `text` (0 for a text that is no keyword).
constexpr int code_of(std::string_view text) {
    for (const Keyword& keyword : keywords)
        if (keyword.text == text) return code_number(keyword);
    return 0;
}

// The keyword whose code is `code`, or nullptr.
constexpr const Keyword* keyword_with_code(int code) {
    for (const Keyword& keyword : keywords)
        if (code_number(keyword) == code) return &keyword;
    return nullptr;
}

}  // namespace game_files
