/*
 * Loops reading key presses until one is ENTER or a character in the answer range, beeping at
 * every other key.
 */
#include "editor/answer_key.h"

#include "editor/keyboard.h"

namespace sldraw {

namespace {
constexpr std::uint8_t lowest_answer = ' ';
constexpr std::uint8_t highest_answer = 'z';
}  // namespace

std::uint8_t answer_key(platform::Console& console) {
    for (;;) {
        const KeyPress key = read_key_press(console);
        // Extended keys never count as answers, even when their code falls inside the range.
        if (!key.extended) {
            if (key.code == enter_key) return key.code;
            if (key.code >= lowest_answer && key.code <= highest_answer) return capital_of(key.code);
        }
        console.beep();
    }
}

}  // namespace sldraw
