/*
 * Runs one pass of the main loop: redraw the screen, wait for a key under the cursor-wait step,
 * fold codes above "Z" down to capitals, then run the mode's command for that key or beep.
 */
#include "editor/main_loop.h"

#include "editor/commands.h"
#include "editor/cursor_wait.h"
#include "editor/editor_screen.h"

namespace sldraw {

namespace {
// Codes above "Z" are lowered by 32, so small letters become capitals ("{" becomes "[").
constexpr std::uint8_t last_capital = 'Z';
constexpr std::uint8_t capital_distance = 32;
}  // namespace

void main_loop_pass(EditorState& state) {
    show_editor_screen(state);
    // Cleared first, so a wait that records no key is read as code 0 and not as the previous
    // pass's key.
    state.last_key = 0;
    {
        StepScope step(state, Step::cursor_wait);
        cursor_wait(state);
    }
    std::uint8_t key = state.last_key;
    if (key > last_capital) key = static_cast<std::uint8_t>(key - capital_distance);
    StepScope step(state, Step::command);
    if (const Command* command = command_for(state.mode, key))
        command->run(state);
    else
        state.pc.console.beep();
}

}  // namespace sldraw
