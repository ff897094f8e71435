/*
 * The palette table changes only after the console has accepted the new value.
 */
#include "editor/palette_table.h"

namespace sldraw {

bool program_attribute(EditorState& state, int attribute, int value) {
    if (!state.pc.console.set_palette(attribute, value)) return false;
    state.palette[static_cast<std::size_t>(attribute)] = value;
    return true;
}

}  // namespace sldraw
