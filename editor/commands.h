#pragma once
// The command table of the main loop: each command's key, the modes that offer it, its
// menu line and what it runs.
#include <cstdint>
#include <optional>
#include <span>

#include "editor/editor_state.h"
#include "editor/screen_text.h"

namespace sldraw {

struct Command {
    std::uint8_t key;   // a capital
    unsigned modes;     // the modes that offer it, one bit per Mode
    PlacedText menu_line;
    void (*run)(EditorState& state);
};

inline constexpr unsigned offered_in(Mode mode) { return 1U << static_cast<unsigned>(mode); }

// In the order the main loop looks keys up.
std::span<const Command> command_table();

// The command `key` stands for in `mode`, if any.
const Command* command_for(Mode mode, std::uint8_t key);

}  // namespace sldraw
