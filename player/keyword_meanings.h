#pragma once
// What the keywords of the command file mean to the player: which are conditions and which
// actions, and which operand lines each takes after it, by position.
#include <optional>
#include <string_view>

#include "game_files/keywords.h"

namespace slplay {

// The keyword codes by name.
enum class Code : int {
    if_ = game_files::code_of("IF"),
    do_ = game_files::code_of("DO"),
    rule_end = game_files::code_of("<"),
    notat = game_files::code_of("NOTAT"),
    at_above = game_files::code_of("AT>"),
    at_below = game_files::code_of("AT<"),
    at = game_files::code_of("AT"),
    exist = game_files::code_of("EXIST"),
    gone = game_files::code_of("GONE"),
    present = game_files::code_of("PRESENT"),
    notexist = game_files::code_of("NOTEXIST"),
    flag_equal = game_files::code_of("FLAG="),
    flag_unequal = game_files::code_of("FLAG<>"),
    flag_above = game_files::code_of("FLAG>"),
    flag_below = game_files::code_of("FLAG<"),
    fflag_equal = game_files::code_of("FFLAG="),
    fflag_unequal = game_files::code_of("FFLAG<>"),
    fflag_above = game_files::code_of("FFLAG>"),
    fflag_below = game_files::code_of("FFLAG<"),
    rand = game_files::code_of("RAND"),
    cls = game_files::code_of("CLS"),
    drop = game_files::code_of("DROP"),
    dump = game_files::code_of("DUMP"),
    end = game_files::code_of("END"),
    inven = game_files::code_of("INVEN"),
    load = game_files::code_of("LOAD"),
    presskey = game_files::code_of("PRESSKEY"),
    quit = game_files::code_of("QUIT"),
    save = game_files::code_of("SAVE"),
    show = game_files::code_of("SHOW"),
    flagset = game_files::code_of("FLAGSET"),
    flagadd = game_files::code_of("FLAGADD"),
    fflagadd = game_files::code_of("FFLAGADD"),
    fflagdec = game_files::code_of("FFLAGDEC"),
    go_to = game_files::code_of("GOTO"),
    obj = game_files::code_of("OBJ"),
    pause = game_files::code_of("PAUSE"),
    print = game_files::code_of("PRINT"),
    randset = game_files::code_of("RANDSET"),
    showf = game_files::code_of("SHOWF"),
    link = game_files::code_of("LINK"),
    sound = game_files::code_of("SOUND"),
    graph = game_files::code_of("GRAPH"),
};

enum class Role {
    rule_start,     // IF
    actions_start,  // DO
    rule_end,       // <
    condition,
    action,
};

// The operand lines that follow a keyword.
enum class Operands {
    none,
    one_number,
    two_numbers,
    name_line,  // GRAPH: the picture's name, the line as it stands
    link_name,  // LINK: the codes of the eight characters of a set's name, one a line
};

struct Meaning {
    Code code;
    Role role;
    Operands operands;
};

// The meaning of a keyword code; nothing for a number that is no keyword's code.
std::optional<Meaning> meaning_of(int code);

// The keyword's name as authors write it ("PRINT").
std::string_view keyword_name(Code code);

// How many numbers the operands hold (0 for a name).
int number_count(Operands operands);

}  // namespace slplay
