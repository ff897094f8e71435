#include "editor/palette_table.h"

#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {
constexpr long long no_colour_value = -1;
// Far beyond 63; only keeps an enormous number from overflowing.
constexpr long long largest_checked = 1'000'000;
}  // namespace

bool program_attribute(EditorState& state, int attribute, int value) {
    if (!state.pc.console.set_palette(attribute, value)) return false;
    state.palette[static_cast<std::size_t>(attribute)] = value;
    return true;
}

int colour_value_of(float number) {
    return static_cast<int>(platform::whole_in_range(number, -largest_checked, largest_checked, no_colour_value));
}

}  // namespace sldraw
