// The window's keyboard: which PC key each SDL key press becomes, which presses leave
// the typing to SDL's text, and how typed text becomes code page 437.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "platform/backends/window_keys.h"

namespace platform {
namespace {

using Kind = WindowKeyOutcome::Kind;

// One row of a key table: where the key sits (scancode), what the layout puts there (keycode), the
// modifier mask held, and the outcome expected. Only rows that pass true for right_alt_is_altgr
// ask for the right Alt to count as AltGr; every other row leaves it false.
struct WindowKeyCase {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    std::uint16_t modifiers;
    WindowKeyOutcome expected;
    bool right_alt_is_altgr = false;
};

// Found by the test library through argument-dependent lookup, so a failing row is named by its
// case name instead of a dump of its bytes.
void PrintTo(const WindowKeyCase& c, std::ostream* out) { *out << c.name; }

class WindowKeyTest : public testing::TestWithParam<WindowKeyCase> {};

// Both fields are compared. The kind-only outcomes below leave key value-initialised, so for text,
// nothing, interrupt and full-screen rows the function must also leave key at that value.
TEST_P(WindowKeyTest, MeansWhatThePcKeyMeans) {
    const auto& c = GetParam();
    // The options are braced in order: the modifier mask first, then whether the right Alt is
    // AltGr.
    const WindowKeyOutcome outcome = window_key_outcome(c.scancode, c.keycode, {c.modifiers, c.right_alt_is_altgr});
    EXPECT_EQ(outcome.kind, c.expected.kind);
    EXPECT_EQ(outcome.key, c.expected.key);
}

constexpr WindowKeyOutcome key(Key k) { return {Kind::key, k}; }
// Wraps keys::extended, so extended(59) expects the same Key the library builds for that scan
// value.
constexpr WindowKeyOutcome extended(std::uint8_t scan) { return key(keys::extended(scan)); }
// Goes through uint8_t so the byte keeps its value whether char is signed or not.
constexpr WindowKeyOutcome character(char c) { return key(keys::character(static_cast<std::uint8_t>(c))); }
// These carry only a kind; key is value-initialised, and the test compares it too.
constexpr WindowKeyOutcome text{Kind::text};
constexpr WindowKeyOutcome nothing{Kind::nothing};
constexpr WindowKeyOutcome interrupt{Kind::interrupt};
constexpr WindowKeyOutcome full_screen{Kind::toggle_full_screen};
constexpr std::uint16_t none = KMOD_NONE;

// Keys that type a character leave it to the text SDL sends with them, so that every
// layout types what its keys show.
INSTANTIATE_TEST_SUITE_P(
    TypingKeys, WindowKeyTest,
    testing::Values(WindowKeyCase{"letter", SDL_SCANCODE_A, SDLK_a, none, text},
                    WindowKeyCase{"Shift+letter", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, text},
                    WindowKeyCase{"digit", SDL_SCANCODE_1, SDLK_1, none, text},
                    WindowKeyCase{"blank", SDL_SCANCODE_SPACE, SDLK_SPACE, none, text},
                    WindowKeyCase{"the key beside the left Shift", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, none, text},
                    WindowKeyCase{"keypad slash", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, none, text},
                    WindowKeyCase{"AltGr+Q on a German layout", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, text, true}));

// Presses with no SDL text behind them become keys themselves. Shift+F1 uses the right Shift, so
// either Shift counts. F11 does not follow F10 by one, so the function cannot count function keys
// up from F1. A modifier pressed alone, or a key with no PC counterpart, gives nothing.
INSTANTIATE_TEST_SUITE_P(
    KeysWithoutText, WindowKeyTest,
    testing::Values(WindowKeyCase{"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, none, character(13)},
                    WindowKeyCase{"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, none, character(13)},
                    WindowKeyCase{"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, none, character(27)},
                    WindowKeyCase{"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, none, character(8)},
                    WindowKeyCase{"Tab", SDL_SCANCODE_TAB, SDLK_TAB, none, character(9)},
                    WindowKeyCase{"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, extended(15)},
                    WindowKeyCase{"F1", SDL_SCANCODE_F1, SDLK_F1, none, extended(59)},
                    WindowKeyCase{"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, extended(84)},
                    WindowKeyCase{"F10", SDL_SCANCODE_F10, SDLK_F10, none, extended(68)},
                    WindowKeyCase{"F11", SDL_SCANCODE_F11, SDLK_F11, none, extended(133)},
                    WindowKeyCase{"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, nothing},
                    WindowKeyCase{"a key the PC lacks", SDL_SCANCODE_MENU, SDLK_MENU, none, nothing}));

// With Ctrl or Alt a key types nothing; its place in the person's layout decides.
INSTANTIATE_TEST_SUITE_P(
    CtrlAndAlt, WindowKeyTest,
    testing::Values(WindowKeyCase{"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, character(1)},
                    WindowKeyCase{"Ctrl+Z where the layout has Z (French)", SDL_SCANCODE_W, SDLK_z, KMOD_RCTRL, character(26)},
                    WindowKeyCase{"Ctrl+Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LCTRL, character(' ')},
                    WindowKeyCase{"Ctrl+2 gives the extended key 3", SDL_SCANCODE_2, SDLK_2, KMOD_LCTRL, extended(3)},
                    WindowKeyCase{"Ctrl+1 gives nothing", SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL, nothing},
                    WindowKeyCase{"Alt+X", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, extended(45)},
                    WindowKeyCase{"right Alt+X where it is Alt", SDL_SCANCODE_X, SDLK_x, KMOD_RALT, extended(45)},
                    WindowKeyCase{"Alt+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT, extended(104)},
                    WindowKeyCase{"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, extended(115)}));

// Shift or NumLock (one of them) turns the keypad into digits, which is how programs tell
// a fast cursor move from a slow one; the navigation keys beside it know Shift only.
INSTANTIATE_TEST_SUITE_P(
    KeypadRule, WindowKeyTest,
    testing::Values(WindowKeyCase{"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, none, extended(72)},
                    WindowKeyCase{"keypad 8 with NumLock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, character('8')},
                    WindowKeyCase{"keypad 8 with Shift", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_LSHIFT, character('8')},
                    WindowKeyCase{"keypad 8 with Shift and NumLock", SDL_SCANCODE_KP_8, SDLK_KP_8,
                                  KMOD_LSHIFT | KMOD_NUM, extended(72)},
                    WindowKeyCase{"keypad 5", SDL_SCANCODE_KP_5, SDLK_KP_5, none, nothing},
                    WindowKeyCase{"keypad 5 with NumLock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, character('5')},
                    WindowKeyCase{"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, none, extended(82)},
                    WindowKeyCase{"keypad point with NumLock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM,
                                  character('.')},
                    WindowKeyCase{"keypad minus", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NUM, character('-')},
                    WindowKeyCase{"Up", SDL_SCANCODE_UP, SDLK_UP, none, extended(72)},
                    WindowKeyCase{"Shift+Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, character('8')},
                    WindowKeyCase{"Up with NumLock", SDL_SCANCODE_UP, SDLK_UP, KMOD_NUM, extended(72)},
                    WindowKeyCase{"Shift+PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_RSHIFT, character('3')},
                    WindowKeyCase{"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NUM, extended(83)}));

INSTANTIATE_TEST_SUITE_P(
    TheWindowsOwnKeys, WindowKeyTest,
    testing::Values(WindowKeyCase{"Ctrl+C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, interrupt},
                    WindowKeyCase{"Ctrl+C where the layout has C", SDL_SCANCODE_I, SDLK_c, KMOD_LCTRL, interrupt},
                    WindowKeyCase{"Ctrl+Break", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL, interrupt},
                    WindowKeyCase{"Pause alone", SDL_SCANCODE_PAUSE, SDLK_PAUSE, none, nothing},
                    WindowKeyCase{"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, full_screen},
                    WindowKeyCase{"AltGr+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT, full_screen, true},
                    WindowKeyCase{"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_LALT, full_screen}));

// Coverage only: every SDL scancode is mapped, and every PC key must be hit at least once. Two SDL
// scancodes may share a scan, and scancodes that map to nothing are allowed.
TEST(WindowKeys, EveryPcScanCodeHasAWindowKey) {
    std::set<std::uint8_t> reached;
    // Runs over every value below SDL_NUM_SCANCODES, including those SDL leaves unassigned, so
    // pc_scan_of must accept any value in that range.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        if (auto scan = pc_scan_of(static_cast<SDL_Scancode>(scancode))) reached.insert(*scan);
    }
    // The scan is streamed as int because a uint8_t would print as a character.
    for (const PcKey& key : pc_keys()) EXPECT_TRUE(reached.count(key.scan)) << "scan code " << int(key.scan);
}

// A UTF-8 string and the code page 437 bytes it must type, in order; codes is empty when nothing
// should be typed.
struct TextCase {
    const char* name;
    const char* utf8;
    std::vector<std::uint8_t> codes;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class WindowTextTest : public testing::TestWithParam<TextCase> {};

// Every key from the text must be a plain character, never an extended one. Its codes are compared
// as a whole list, so a dropped character leaves no placeholder.
TEST_P(WindowTextTest, TypesCodePage437) {
    const auto& c = GetParam();
    std::vector<std::uint8_t> codes;
    for (const Key& typed : keys_from_text(c.utf8)) {
        EXPECT_FALSE(typed.extended());
        codes.push_back(typed.code);
    }
    EXPECT_EQ(codes, c.codes);
}

// In the broken case, the lone lead byte 0xC3 and the stray 0xFF are dropped, but the '(' after
// 0xC3 is kept. A bad sequence loses only its own bytes, not the next character. Carriage return
// and tab give nothing here because Enter and Tab arrive as key presses.
INSTANTIATE_TEST_SUITE_P(
    Text, WindowTextTest,
    testing::Values(TextCase{"plain letters", "Ab", {'A', 'b'}}, TextCase{"e acute", "\u00e9", {130}},
                    TextCase{"sharp s is the beta", "\u00df", {225}}, TextCase{"one half", "\u00bd", {171}},
                    TextCase{"a letter the code page lacks is dropped", "a\u20acb", {'a', 'b'}},
                    TextCase{"four bytes, not in the code page", "\U0001F600", {}},
                    TextCase{"a broken sequence is dropped", "a\xC3(b\xFF", {'a', '(', 'b'}},
                    TextCase{"a cut-off sequence is dropped", "a\xE2\x82", {'a'}},
                    TextCase{"control characters are keys, not text", "\r\t", {}}));

}  // namespace
}  // namespace platform
