// Keyword translation of the body lines of a command entry. The compiler knows keywords
// only by name and code; where they stand and what operands follow is the player's affair.
#include "compiler/keyword_table.h"

#include <array>
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/likely_mistakes.h"
#include "compiler/sections.h"
#include "compiler/source_reader.h"

namespace sloom {

namespace {

using game_files::keywords;

constexpr std::string_view do_keyword = "DO";

// LINK names its target by eight characters, each written as its code.
void write_link(CompileState& state) {
    state.files.append_command_number(link_code);
    // The name line is taken whatever it holds: an empty line or one beginning with ">"
    // is a name like any other. It is counted but never shown.
    std::string name = read_source_line(state);
    count_source_line(state);
    name.resize(link_name_length, ' ');
    for (unsigned char c : name) state.files.append_command_number(static_cast<float>(c));
}

}  // namespace

std::span<const Keyword> keyword_table() { return keywords; }

const Keyword* find_keyword(std::string_view line) {
    // The keywords grouped by their first character, each group in table order: a body
    // line is compared only with the few keywords it could begin with.
    static const auto by_first_character = [] {
        std::array<std::vector<const Keyword*>, 256> groups;
        for (const Keyword& keyword : keywords)
            groups[static_cast<unsigned char>(keyword.text.front())].push_back(&keyword);
        return groups;
    }();
    if (line.empty()) return nullptr;
    // Keywords are a few characters long: compared in place, cheaper than a library call
    // for each; their first character is the group's.
    auto begins_with_keyword = [line](std::string_view keyword) {
        if (line.size() < keyword.size()) return false;
        for (std::size_t i = 1; i < keyword.size(); ++i)
            if (line[i] != keyword[i]) return false;
        return true;
    };
    for (const Keyword* keyword : by_first_character[static_cast<unsigned char>(line.front())])
        if (begins_with_keyword(keyword->text)) return keyword;
    return nullptr;
}

void translate_body_line(CompileState& state, const std::string& line) {
    enter_step(state, Step::command_body);
    const Keyword* keyword = find_keyword(line);
    check_body_line(state, line, keyword);
    if (keyword == nullptr) {
        // Operands, and anything misspelt, reach the command file as they stand.
        state.files.append_command_text(line);
    } else if (keyword->text == link_keyword) {
        write_link(state);
    } else {
        state.files.append_command_text(keyword->code);
        if (keyword->text == do_keyword) state.compilation.do_seen = true;
    }
}

}  // namespace sloom
