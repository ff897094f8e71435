#include "editor/field_input.h"

#include "editor/answer_key.h"
#include "editor/keyboard.h"
#include "platform/keyboard/key.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {

constexpr char letter_position = 'X';
constexpr char digit_position = '9';
constexpr char fill_mark = static_cast<char>(176);
constexpr char field_cursor = static_cast<char>(219);
// Ctrl-] deletes like BACKSPACE: some keyboards of the time sent it for the left arrow.
constexpr std::uint8_t delete_left_keys[] = {platform::keys::backspace, 29};
constexpr std::uint8_t last_accepted_key = 'z';
constexpr std::uint8_t first_letter_like = ' ';
constexpr std::uint8_t last_letter_like = 'Z';
constexpr std::uint8_t first_digit_like = '-';
constexpr std::uint8_t last_digit_like = '9';
// The function keys that end the field: F1 to F6.
constexpr std::uint8_t first_ending_key = platform::keys::f1;
constexpr std::uint8_t last_ending_key = platform::keys::f1 + 5;

bool takes_input(char position) { return position == letter_position || position == digit_position; }

bool deletes_left(std::uint8_t code) {
    for (std::uint8_t key : delete_left_keys)
        if (code == key) return true;
    return false;
}

bool fits(char position, std::uint8_t code) {
    if (position == letter_position) return code >= first_letter_like && code <= last_letter_like;
    return code >= first_digit_like && code <= last_digit_like;
}

class Field {
public:
    Field(platform::Console& console, std::string_view shape)
        : console_(console), shape_(shape), row_(console.screen().cursor_row()),
          column_(console.screen().cursor_column()) {}

    std::string run() {
        std::string marks;
        for (char position : shape_) marks += takes_input(position) ? fill_mark : position;
        show_at(0, marks);
        console_.locate(row_, column_);

        bool ended_by_f1 = false;
        std::size_t position = 0;  // the answer always holds one character per position before it
        while (position < shape_.size()) {
            const char kind = shape_[position];
            if (!takes_input(kind)) {
                show_at(position, std::string(1, kind));
                answer_ += kind;
                ++position;
                continue;
            }
            console_.locate(row_, column_ + static_cast<int>(position));
            const KeyPress key = read_key_press(console_);
            if (key.extended) {
                if (key.code >= first_ending_key && key.code <= last_ending_key) {
                    ended_by_f1 = key.code == first_ending_key;
                    break;
                }
                console_.beep();  // a key without a character is below every accepted one
                continue;
            }
            if (key.code > last_accepted_key) {
                console_.beep();
                continue;
            }
            const std::uint8_t code = capital_of(key.code);
            if (deletes_left(code)) {
                if (position == 0 || (position == 1 && !takes_input(shape_[0]))) {
                    console_.beep();
                    continue;
                }
                position = step_back(position);
                continue;
            }
            if (code == enter_key) break;
            if (!fits(kind, code)) {
                console_.beep();
                continue;
            }
            answer_ += static_cast<char>(code);
            show_at(position, std::string(1, static_cast<char>(code)));
            ++position;
        }
        if (!ended_by_f1) show_at(0, answer_ + std::string(shape_.size() - answer_.size(), ' '));
        return answer_;
    }

private:
    // One position back, and over a literal (other than the first) one more; the column
    // right of where the field now waits shows a fill mark, even where a literal stood, and
    // the waiting position the field cursor.
    std::size_t step_back(std::size_t position) {
        --position;
        answer_.pop_back();
        if (!takes_input(shape_[position]) && position != 0) {
            show_at(position + 1, std::string(1, fill_mark));
            --position;
            answer_.pop_back();
        }
        show_at(position + 1, std::string(1, fill_mark));
        show_at(position, std::string(1, field_cursor));
        return position;
    }

    void show_at(std::size_t position, const std::string& text) {
        console_.locate(row_, column_ + static_cast<int>(position));
        console_.print(text);
    }

    platform::Console& console_;
    std::string_view shape_;
    int row_;
    int column_;
    std::string answer_;
};

}  // namespace

std::string field_input(platform::Console& console, std::string_view shape) { return Field(console, shape).run(); }

float number_of(std::string_view answer) { return platform::read_decimal(answer); }

}  // namespace sldraw
