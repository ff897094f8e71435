#pragma once
// The one state record of the editor: created at start-up, alive for the whole run. The
// tools change it and the screen; the main loop shows it again after every command.
#include <array>
#include <cstdint>
#include <exception>

#include "editor/steps.h"
#include "platform/pc.h"

namespace sldraw {

// The display modes: EGA graphics, CGA graphics and character mode ("E", "C", "M").
enum class Mode { ega, cga, character };

inline constexpr bool is_graphic(Mode mode) { return mode != Mode::character; }

// Graphic modes: drawing coordinates (x 0-630, y 0-349). Character mode: x the column,
// y the row.
struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
};

inline constexpr int palette_size = 16;
inline constexpr std::uint8_t full_block = 219;

struct EditorState {
    explicit EditorState(platform::Pc& pc) : pc(pc) {}

    platform::Pc& pc;
    Mode mode = Mode::character;
    // The highest number the colour question accepts; also the colour of the cursor pixel.
    int top_colour = 1;
    // Kept as answered: a typed "-1" or "1.5" passes the colour question and stays what it
    // was typed as; drawing uses it through drawing_colour().
    float current_colour = 0.0f;
    // The latest colour question's answer; -1 when it was empty or 0.
    float chosen_colour = -1.0f;
    // The character the character-mode tools place, and its code as the question read it
    // (a typed "65.4" places "A" and is shown as 65.4).
    std::uint8_t current_character = full_block;
    float current_character_code = full_block;
    Position cursor;
    std::array<int, palette_size> palette{};
    // The key that ended the latest cursor wait: a character, ENTER, or the second
    // character of a key without one (already translated); 0 when cleared.
    std::uint8_t last_key = 0;
    Step step = Step::start_up;
};

// Sets the step for as long as it lives; the step before comes back when it ends, unless
// a run-time error is on its way to the error screen, which must see where it happened.
class StepScope {
public:
    StepScope(EditorState& state, Step step)
        : state_(state), previous_(state.step), exceptions_(std::uncaught_exceptions()) {
        state.step = step;
    }
    ~StepScope() {
        if (std::uncaught_exceptions() == exceptions_) state_.step = previous_;
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    EditorState& state_;
    Step previous_;
    int exceptions_;
};

}  // namespace sldraw
