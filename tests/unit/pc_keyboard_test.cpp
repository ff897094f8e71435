// The one table of PC keys that key scripts, the terminal and the window share.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "platform/keyboard/pc_keyboard.h"

namespace platform {
namespace {

// One key press: a label for failure output, a scan code, the modifiers held, and the key
// expected, or nullopt for none.
struct PressCase {
    const char* name;
    std::uint8_t scan;
    Modifiers modifiers;
    std::optional<Key> expected;
};

// Googletest finds this PrintTo by argument-dependent lookup, so a failure prints the case's label
// instead of its raw bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class PcKeyPressTest : public testing::TestWithParam<PressCase> {};

TEST_P(PcKeyPressTest, DeliversWhatTheBiosDelivers) {
    const auto& c = GetParam();
    EXPECT_EQ(pc_key_press(c.scan, c.modifiers), c.expected);
}

// Named sets of modifiers; flags that are not named keep their defaults.
constexpr Modifiers shift{.shift = true};
constexpr Modifiers num_lock{.num_lock = true};
constexpr Modifiers shift_and_num_lock{.shift = true, .num_lock = true};
constexpr Modifiers ctrl{.ctrl = true};
constexpr Modifiers alt{.alt = true};

// On the keypad, Shift or NumLock alone turns an arrow into its digit, and both together cancel
// out. Alt with a letter gives the scan code as an extended key, and Ctrl with a letter gives the
// control character. Some modified keys get extended codes other than their scan codes, as
// Shift+F1 gives 84 for 59.
INSTANTIATE_TEST_SUITE_P(
    Keys, PcKeyPressTest,
    testing::Values(
        PressCase{"Up", 72, {}, keys::extended(72)},
        PressCase{"Shift+Up gives the keypad digit", 72, shift, keys::character('8')},
        PressCase{"NumLock+Up gives the keypad digit", 72, num_lock, keys::character('8')},
        PressCase{"Shift with NumLock undoes it", 72, shift_and_num_lock, keys::extended(72)},
        PressCase{"Shift+PgDn", 81, shift, keys::character('3')},
        PressCase{"Shift+Del", 83, shift, keys::character('.')},
        PressCase{"keypad 5 alone gives nothing", 76, {}, std::nullopt},
        PressCase{"keypad 5 with NumLock", 76, num_lock, keys::character('5')},
        PressCase{"Ctrl+Home", 71, ctrl, keys::extended(119)},
        PressCase{"a", 30, {}, keys::character('a')},
        PressCase{"Shift+a", 30, shift, keys::character('A')},
        PressCase{"Ctrl+a", 30, ctrl, keys::character(1)},
        PressCase{"Alt+a", 30, alt, keys::extended(30)},
        PressCase{"NumLock leaves letters alone", 30, num_lock, keys::character('a')},
        PressCase{"Shift+2", 3, shift, keys::character('@')},
        PressCase{"Ctrl+2 is NUL, an extended key", 3, ctrl, keys::extended(3)},
        PressCase{"F1", 59, {}, keys::extended(59)},
        PressCase{"Shift+F1", 59, shift, keys::extended(84)},
        PressCase{"Alt+F10", 68, alt, keys::extended(113)},
        PressCase{"Shift+Tab", 15, shift, keys::extended(15)},
        PressCase{"Ctrl+Enter", 28, ctrl, keys::character(10)},
        PressCase{"Esc", 1, {}, keys::character(27)},
        PressCase{"Backspace", 14, {}, keys::character(8)},
        PressCase{"an unknown scan code", 200, {}, std::nullopt}));

TEST(PcKeyboardTest, EveryScriptNameIsUniqueAndNamesAKeyThatTypesAlone) {
    std::set<std::string> names;
    // Entries with an empty name are skipped. Each named entry must be unique, must be found by
    // name as that very entry, and must have a normal value.
    for (const auto& key : pc_keys()) {
        if (key.name.empty()) continue;
        EXPECT_TRUE(names.insert(std::string(key.name)).second) << key.name;
        EXPECT_EQ(pc_key_by_name(key.name), &key);
        EXPECT_TRUE(key.normal.has_value()) << key.name;
    }
    // Names a key script may use; each must be in the table.
    for (const char* name : {"ENTER", "ESC", "BS", "TAB", "UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "PGUP",
                             "PGDN", "INS", "DEL", "F1", "F10"}) {
        EXPECT_NE(pc_key_by_name(name), nullptr) << name;
    }
    // An unknown name gives a null pointer.
    EXPECT_EQ(pc_key_by_name("NOSUCHKEY"), nullptr);
}

}  // namespace
}  // namespace platform
