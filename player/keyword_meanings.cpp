/*
 * Gives each keyword code of the command file its role in a rule and the kind of operand lines
 * that follow it, from one table that is checked against the game files' keyword list at compile
 * time. meaning_of goes from a code to its table row, keyword_name from a code to the text authors
 * write, and number_count from an operand kind to how many numeric lines it takes.
 */
#include "player/keyword_meanings.h"

#include <array>

namespace slplay {

namespace {

// The row order does not matter to meaning_of, which returns the first row with the code; the row
// count must equal the keyword list's size, which the static_assert below checks.
constexpr std::array<Meaning, 43> meanings{{
    {Code::if_, Role::rule_start, Operands::none},
    {Code::do_, Role::actions_start, Operands::none},
    {Code::rule_end, Role::rule_end, Operands::none},
    {Code::notat, Role::condition, Operands::one_number},
    {Code::at_above, Role::condition, Operands::one_number},
    {Code::at_below, Role::condition, Operands::one_number},
    {Code::at, Role::condition, Operands::one_number},
    {Code::exist, Role::condition, Operands::one_number},
    {Code::gone, Role::condition, Operands::one_number},
    {Code::present, Role::condition, Operands::one_number},
    {Code::notexist, Role::condition, Operands::one_number},
    {Code::flag_equal, Role::condition, Operands::two_numbers},
    {Code::flag_unequal, Role::condition, Operands::two_numbers},
    {Code::flag_above, Role::condition, Operands::two_numbers},
    {Code::flag_below, Role::condition, Operands::two_numbers},
    {Code::fflag_equal, Role::condition, Operands::two_numbers},
    {Code::fflag_unequal, Role::condition, Operands::two_numbers},
    {Code::fflag_above, Role::condition, Operands::two_numbers},
    {Code::fflag_below, Role::condition, Operands::two_numbers},
    {Code::rand, Role::condition, Operands::one_number},
    {Code::cls, Role::action, Operands::none},
    {Code::drop, Role::action, Operands::one_number},
    {Code::dump, Role::action, Operands::none},
    {Code::end, Role::action, Operands::none},
    {Code::inven, Role::action, Operands::none},
    {Code::load, Role::action, Operands::none},
    {Code::presskey, Role::action, Operands::none},
    {Code::quit, Role::action, Operands::none},
    {Code::save, Role::action, Operands::none},
    {Code::show, Role::action, Operands::none},
    {Code::flagset, Role::action, Operands::two_numbers},
    {Code::flagadd, Role::action, Operands::two_numbers},
    {Code::fflagadd, Role::action, Operands::two_numbers},
    {Code::fflagdec, Role::action, Operands::one_number},
    {Code::go_to, Role::action, Operands::one_number},
    {Code::obj, Role::action, Operands::two_numbers},
    {Code::pause, Role::action, Operands::one_number},
    {Code::print, Role::action, Operands::one_number},
    {Code::randset, Role::action, Operands::two_numbers},
    {Code::showf, Role::action, Operands::none},
    {Code::link, Role::action, Operands::link_name},
    {Code::sound, Role::action, Operands::two_numbers},
    {Code::graph, Role::action, Operands::name_line},
}};

// Every keyword of the file set has its meaning here, and no meaning lacks its keyword.
constexpr bool every_keyword_has_a_meaning() {
    // A keyword added to the list without a row here fails this size test; the loop below then
    // requires every row's code to be some keyword's code.
    if (meanings.size() != game_files::keywords.size()) return false;
    // Compared by code, not through keyword_with_code's pointer: a sanitizer build cannot
    // compare the address of a table element with null in a constant expression.
    for (const Meaning& meaning : meanings) {
        bool found = false;
        for (const auto& keyword : game_files::keywords)
            found = found || game_files::code_number(keyword) == static_cast<int>(meaning.code);
        if (!found) return false;
    }
    return true;
}
// The check runs while compiling, so a keyword list and table that disagree stop the build instead
// of showing up as an unknown code in play.
static_assert(every_keyword_has_a_meaning());

}  // namespace

std::optional<Meaning> meaning_of(int code) {
    for (const Meaning& meaning : meanings)
        if (static_cast<int>(meaning.code) == code) return meaning;
    // A code with no row gives nothing, not an error.
    return std::nullopt;
}

std::string_view keyword_name(Code code) {
    const game_files::Keyword* keyword = game_files::keyword_with_code(static_cast<int>(code));
    // A code no keyword has gives an empty view.
    return keyword != nullptr ? keyword->text : std::string_view{};
}

int number_count(Operands operands) {
    // name_line and link_name, like none, count no numbers through the default branch; a new
    // Operands value also counts 0 unless a case is added.
    switch (operands) {
        case Operands::one_number: return 1;
        case Operands::two_numbers: return 2;
        default: return 0;
    }
}

}  // namespace slplay
