#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/backends/headless_backend.h"
#include "platform/program_end.h"

using namespace platform;

namespace {
struct ScriptedConsole {
    explicit ScriptedConsole(std::string_view script) : backend(parse_key_script(script)), console(backend) {}
    HeadlessBackend backend;
    Console console;
};

std::string row_text(const Console& console, int row) {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) text += static_cast<char>(console.screen().cell(row, column).code);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
}  // namespace

TEST(Console, ReadLineEditsAndShowsTheLineAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"cave{ENTER}", "cave"},
        {"cabe{BS}{BS}ve{ENTER}", "cave"},
        {"ave{HOME}c{END}!{ENTER}", "cave!"},
        {"cxave{LEFT}{LEFT}{LEFT}{LEFT}{DEL}{ENTER}", "cave"},
        {"junk{ESC}cave{ENTER}", "cave"},
        {"ca{RIGHT}{RIGHT}ve{ENTER}", "cave"},
        {"{ENTER}", ""},
    };
    for (auto [script, expected] : cases) {
        ScriptedConsole pc(script);
        pc.console.locate(3, 1);
        EXPECT_EQ(pc.console.read_line("Name: "), expected) << script;
        std::string shown = std::string("Name: ") + expected;
        while (shown.back() == ' ') shown.pop_back();
        EXPECT_EQ(row_text(pc.console, 3), shown) << script;
        EXPECT_EQ(pc.console.screen().cursor_row(), 4);
        EXPECT_EQ(pc.console.screen().cursor_column(), 1);
    }
}

TEST(Console, ReadLineAtTheBottomRowScrollsLikePrinting) {
    ScriptedConsole pc("x{ENTER}");
    pc.console.locate(24, 1);
    EXPECT_EQ(pc.console.read_line("? "), "x");
    EXPECT_EQ(row_text(pc.console, 23), "? x");
    EXPECT_EQ(pc.console.screen().cursor_row(), 24);
}

TEST(Console, ExtendedKeysArriveAsZeroThenScanCode) {
    ScriptedConsole pc("{F1}a");
    EXPECT_EQ(pc.console.read_key(), 0);
    EXPECT_EQ(pc.console.read_key(), 59);
    EXPECT_EQ(pc.console.read_key(), 'a');
}

TEST(Console, PollWhileWorkingSeesOnlyKeysTypedAhead) {
    ScriptedConsole pc("{AHEAD}Sx");
    EXPECT_EQ(pc.console.poll_key(), std::optional<std::uint8_t>('S'));
    EXPECT_EQ(pc.console.poll_key(), std::nullopt);
    EXPECT_EQ(pc.console.poll_key_waiting(), std::optional<std::uint8_t>('x'));
    try {
        pc.console.read_key();
        FAIL() << "a used-up script must end the program";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, exit_status::script_used_up);
    }
}

TEST(Console, AKeyWaitedForStaysInTheKeyboardBufferUntilRead) {
    ScriptedConsole pc("{F1}a");
    EXPECT_TRUE(pc.console.wait_frame_for_key());
    EXPECT_TRUE(pc.console.wait_frame_for_key());  // still the same key, nothing more taken
    EXPECT_EQ(pc.console.poll_key(), std::optional<std::uint8_t>(0));
    EXPECT_EQ(pc.console.poll_key(), std::optional<std::uint8_t>(59));
    EXPECT_TRUE(pc.console.wait_frame_for_key());
    EXPECT_EQ(pc.console.read_key(), 'a');
    try {
        pc.console.wait_frame_for_key();
        FAIL() << "a used-up script must end the program";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, exit_status::script_used_up);
    }
}
