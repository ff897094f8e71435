#include "editor/editor.h"

#include "editor/display_modes.h"
#include "editor/editor_state.h"
#include "editor/error_screen.h"
#include "editor/main_loop.h"
#include "editor/ways_out.h"
#include "platform/run_time_error.h"

namespace sldraw {

namespace {

// The error-screen boundary: a run-time failure that no tool caught ends the step here,
// and the main loop goes on with the editor state as it was.
template <class Action>
void guarded(EditorState& state, Action action) {
    try {
        action(state);
    } catch (const platform::RunTimeError& error) {
        error_screen(state, error.number);
    }
}

}  // namespace

int run_editor(platform::Pc& pc) {
    EditorState state(pc);
    try {
        guarded(state, display_mode_setup);
        for (;;) guarded(state, main_loop_pass);
    } catch (const EditorEnds& end) {
        return end.status;
    }
}

}  // namespace sldraw
