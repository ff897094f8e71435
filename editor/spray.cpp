#include "editor/spray.h"

#include <cmath>

#include "editor/directions.h"
#include "editor/drawing.h"
#include "editor/field_input.h"
#include "editor/keyboard.h"
#include "editor/location_line.h"
#include "editor/screen_text.h"

namespace sldraw {

namespace {

constexpr PlacedText speed_question{21, 40, "ENTER SPEED (1-FAST 20-SLOW): "};
constexpr PlacedText stop_hint{22, 40, "PRESS ESC TO EXIT SPRAY."};

// The dots fall on a square of 15 x 15 drawing units centred on the cursor.
constexpr float square_side = 15.0f;
constexpr float square_reach = 7.0f;

// How many times the location line is rewritten before each dot: the whole times `speed`
// reaches from 1 on (none below 1).
int rewrites_at(float speed) { return speed >= 1.0f ? static_cast<int>(std::floor(speed)) : 0; }

// A whole coordinate from `from` - 7 to `from` + 7, every value as likely as the next.
int random_coordinate(EditorState& state, int from) {
    const float u = state.pc.random.next();
    return static_cast<int>(std::floor(u * square_side + static_cast<float>(from) - square_reach));
}

}  // namespace

std::chrono::milliseconds spray_pace(float speed) {
    const int rewrites = rewrites_at(speed);
    return rewrites > 0 ? rewrites * spray_rewrite_ms : fastest_spray_dot_ms;
}

void spray(EditorState& state) {
    StepScope step(state, Step::spray);
    auto& console = state.pc.console;
    state.pc.random.seed_from_time_of_day();
    console.print_at(speed_question);
    const float speed = number_of(field_input(console, field_templates::two_digits));
    console.print_at(stop_hint);
    const bool rewrites = rewrites_at(speed) > 0;
    const std::chrono::milliseconds pace = spray_pace(speed);
    for (;;) {
        if (rewrites) show_location_line(console, state.cursor.x, state.cursor.y);
        const int x = random_coordinate(state, state.cursor.x);
        const int y = random_coordinate(state, state.cursor.y);
        set_pixel(state, Position{x, y}, state.current_colour);
        // The pause before the next dot is spent waiting for a key, which ends it at once.
        const auto key = poll_key_press_waiting(console, pace);
        if (!key) continue;
        if (is_escape(*key)) return;
        move_one_unit_or_beep(state, *key);
    }
}

}  // namespace sldraw
