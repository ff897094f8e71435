/*
 * Small building blocks for the compiler's text screens: capital folding, a line centred on column
 * 40, frame drawing from one of four character sets, and key reading that swallows the scan code
 * after a code 0. The read, poll and waiting-poll variants all pass through whole(), so no caller
 * ever sees a scan code as a character. wait_for_enter and single_key_answer build on
 * read_key_press and beep at every key they refuse, reading again until one is accepted.
 */
#include "compiler/screen_helpers.h"

#include "platform/numbers/numbers.h"

namespace sloom {

namespace {

// Column around which centred_line places a text's midpoint.
constexpr int centre_column = 40;
constexpr unsigned char last_capital = 'Z';
// Distance between a small letter and its capital, e.g. 'a' (97) - 32 = 'A' (65).
constexpr int fold_distance = 32;
// With last_capital, bounds the codes single_key_answer accepts once folded.
constexpr unsigned char lowest_answer = ' ';

struct FrameCharacters {
    unsigned char top_left, top, top_right, side, bottom_left, bottom, bottom_right;
};

constexpr FrameCharacters double_frame{201, 205, 187, 186, 200, 205, 188};
constexpr FrameCharacters single_frame{218, 196, 191, 179, 192, 196, 217};
constexpr unsigned char shade_character = 177;
constexpr unsigned char solid_character = 219;

// The style number is compared as an int, so callers may pass any number; every value other than
// 1, 2 or 3 falls to the solid set.
FrameCharacters frame_for(int style) {
    switch (style) {
        case static_cast<int>(BoxStyle::double_line): return double_frame;
        case static_cast<int>(BoxStyle::single_line): return single_frame;
        case static_cast<int>(BoxStyle::shaded):
            return {shade_character, shade_character, shade_character, shade_character,
                    shade_character, shade_character, shade_character};
        default:
            return {solid_character, solid_character, solid_character, solid_character,
                    solid_character, solid_character, solid_character};
    }
}

std::string one(unsigned char c) { return std::string(1, static_cast<char>(c)); }

// A key press: code 0 is followed by the scan code, which the console hands out next.
char whole(platform::Console& console, std::uint8_t code) {
    // Reading the scan code here keeps it from coming back as the next key press.
    if (code == 0) console.read_key();  // the scan code, dropped
    // For a key without a character this is 0, which callers see in place of the key.
    return static_cast<char>(code);
}

}  // namespace

// Compared unsigned so that codes above 127 also count as above 'Z' and are lowered, e.g. 200
// becomes 168.
char fold_capital(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code > last_capital ? static_cast<char>(code - fold_distance) : c;
}

std::string fold_capitals(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = fold_capital(c);
    return folded;
}

// Unlike fold_capitals, only a to z change; '[' and codes above 127 stay as they are.
std::string letters_in_capitals(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

void centred_line(platform::Console& console, int row, std::string_view text) {
    // E.g. an 11-character text starts at 40 - 5.5 = 34.5, which rounds to even 34; a 10-character
    // text starts at 35.
    const float start = centre_column - static_cast<float>(text.size()) / 2.0f;
    console.locate(row, static_cast<int>(platform::round_half_even(start)));
    console.print(text);
}

void framed_box(platform::Console& console, int top, int left, int bottom, int right, int style) {
    const FrameCharacters frame = frame_for(style);
    // The count of fill characters between the two corners, e.g. left 1 and right 10 give 8, so
    // the top row spans columns 1 to 10.
    const int inner_width = right - left - 1;
    console.locate(top, left);
    console.print(one(frame.top_left) + std::string(inner_width, static_cast<char>(frame.top)) +
                  one(frame.top_right));
    // Only the two side columns are drawn on the middle rows; the inside keeps what it held.
    for (int row = top + 1; row < bottom; ++row) {
        console.locate(row, left);
        console.print(one(frame.side));
        console.locate(row, right);
        console.print(one(frame.side));
    }
    console.locate(bottom, left);
    console.print(one(frame.bottom_left) + std::string(inner_width, static_cast<char>(frame.bottom)) +
                  one(frame.bottom_right));
}

char read_key_press(platform::Console& console) { return whole(console, console.read_key()); }

std::optional<char> poll_key_press(platform::Console& console) {
    const auto key = console.poll_key();
    if (!key) return std::nullopt;
    return whole(console, *key);
}

std::optional<char> poll_key_press_waiting(platform::Console& console) {
    const auto key = console.poll_key_waiting();
    if (!key) return std::nullopt;
    return whole(console, *key);
}

bool stop_key_pressed(platform::Console& console) {
    const auto key = poll_key_press(console);
    // The key is taken from the buffer whatever it is, so any other key typed ahead is lost.
    return key && (*key == 'S' || *key == 's');
}

void wait_for_enter(platform::Console& console) {
    while (read_key_press(console) != platform::keys::enter) console.beep();
}

char single_key_answer(platform::Console& console) {
    for (;;) {
        // Folded before the check, so small letters are accepted as their capitals.
        const char answer = fold_capital(read_key_press(console));
        const auto code = static_cast<unsigned char>(answer);
        // Enter passes unchanged by folding because its code is below 'Z'; a code-0 key comes back
        // as 0, below the blank, and beeps.
        if (answer == platform::keys::enter || (code >= lowest_answer && code <= last_capital)) return answer;
        console.beep();
    }
}

}  // namespace sloom
