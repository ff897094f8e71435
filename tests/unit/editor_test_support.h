#pragma once
// What the editor's unit tests share: an emulated PC driven by a key script, and the
// screen read back as text.
#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "platform/backends/headless_backend.h"
#include "platform/pc.h"
#include "platform/program_end.h"

namespace editor_tests {

struct ScriptedEditor {
    explicit ScriptedEditor(std::string_view script) : backend(platform::parse_key_script(script)), pc(backend), state(pc) {}
    platform::HeadlessBackend backend;
    platform::Pc pc;
    sldraw::EditorState state;
    platform::Console& console() { return pc.console; }
};

// The codes of `count` cells from `row`, `column`.
inline std::string cells(const platform::Console& console, int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(console.screen().cell(row, column + i).code);
    return text;
}

// Runs `action` until it returns or the script is used up (a wait with no key left).
template <class Action>
bool runs_out_of_keys(Action action) {
    try {
        action();
    } catch (const platform::ProgramEnd& end) {
        return end.status == platform::exit_status::script_used_up;
    }
    return false;
}

inline constexpr char fill_mark = static_cast<char>(176);
inline constexpr char field_cursor = static_cast<char>(219);

}  // namespace editor_tests
