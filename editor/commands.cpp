/*
 * Holds the editor's commands as a fixed table and finds the one a key selects in the current
 * mode. Each entry's mode mask is a set of offered_in bits, so one key can lead to different menu
 * lines and actions in different modes, as C, U and G do. command_for scans the table in order and
 * returns the first entry whose key matches and whose mask includes the mode.
 */
#include "editor/commands.h"

#include <array>

#include "editor/character_question.h"
#include "editor/colour_question.h"
#include "editor/tools.h"

namespace sldraw {

namespace {

constexpr unsigned ega = offered_in(Mode::ega);
constexpr unsigned cga = offered_in(Mode::cga);
constexpr unsigned character = offered_in(Mode::character);
constexpr unsigned graphic = ega | cga;
constexpr unsigned every_mode = ega | cga | character;

constexpr int menu_column = 1;

// Entries that share a key need disjoint mode masks; otherwise the earlier entry hides the later
// one in the modes they share. Each G line names the mode it switches from and the mode it
// switches to.
constexpr std::array<Command, 16> commands{{
    {'D', every_mode, {12, menu_column, "[D]raw"}, freehand_drawing},
    {'E', every_mode, {13, menu_column, "[E]rase screen"}, erase_drawing_area},
    {'B', every_mode, {7, menu_column, "[B]ox"}, box_tool},
    {'L', every_mode, {6, menu_column, "[L]ine"}, line_tool},
    {'R', every_mode, {9, menu_column, "[R]etrieve picture"}, retrieve_picture},
    {'S', every_mode, {10, menu_column, "[S]ave picture"}, save_picture},
    {'A', ega, {5, menu_column, "[A]lter palette"}, alter_palette},
    {'C', graphic, {8, menu_column, "[C]ircle"}, circle_tool},
    {'C', character, {8, menu_column, "[C]haracter graphic chart"}, character_charts},
    {'U', graphic, {11, menu_column, "[U]se color"}, colour_question},
    {'U', character, {11, menu_column, "[U]se character"}, character_question},
    {'G', ega, {14, menu_column, "[G]raphic mode (EGA>CGA)"}, mode_change},
    {'G', cga, {14, menu_column, "[G]raphic mode (CGA>MONO)"}, mode_change},
    {'G', character, {14, menu_column, "[G]raphic mode (MONO>EGA)"}, mode_change},
    {'P', graphic, {15, menu_column, "[P]aint (fill/spray)"}, paint_tool},
    {'Q', every_mode, {16, menu_column, "[Q]uit"}, quit},
}};

}  // namespace

std::span<const Command> command_table() { return commands; }

const Command* command_for(Mode mode, std::uint8_t key) {
    for (const Command& command : commands)
        if (command.key == key && (command.modes & offered_in(mode)) != 0) return &command;
    // A key no entry offers in this mode gives null, so the caller must check before running.
    return nullptr;
}

}  // namespace sldraw
