/*
 * Checks the keyboard side of Console: line editing in read_line, extended keys, polling for keys
 * typed ahead, the keyboard buffer, and how pause and sound behave with and without a person
 * watching. ScriptedConsole pairs a HeadlessBackend, fed from a key script by parse_key_script,
 * with a Console. ClockedBackend releases each key at a set time after its construction and
 * records beeps and tones. Once a script runs out, a read or wait throws ProgramEnd with
 * exit_status::script_used_up.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/backends/headless_backend.h"
#include "platform/program_end.h"

using namespace platform;

namespace {
// backend is declared before console, so it is constructed first and console(backend) receives an
// object that already exists.
struct ScriptedConsole {
    explicit ScriptedConsole(std::string_view script) : backend(parse_key_script(script)), console(backend) {}
    HeadlessBackend backend;
    Console console;
};

// Joins the screen_columns cell codes of a row, counted from 1, and drops trailing spaces, so a
// blank row gives "".
std::string row_text(const Console& console, int row) {
    std::string text;
    for (int column = 1; column <= screen_columns; ++column) text += static_cast<char>(console.screen().cell(row, column).code);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
}  // namespace

TEST(Console, ReadLineEditsAndShowsTheLineAsTyped) {
    // Braced words in a script name keys. For example, "cabe{BS}{BS}ve" erases e and b and then
    // types ve, giving "cave". In "cxave", four LEFTs move back from the end to just before x, and
    // DEL removes the x.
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
        // The expected row is trimmed the same way row_text trims, so the empty case compares
        // "Name:" without its trailing space.
        std::string shown = std::string("Name: ") + expected;
        while (shown.back() == ' ') shown.pop_back();
        EXPECT_EQ(row_text(pc.console, 3), shown) << script;
        // After Enter, the cursor sits at column 1 of the next row.
        EXPECT_EQ(pc.console.screen().cursor_row(), 4);
        EXPECT_EQ(pc.console.screen().cursor_column(), 1);
    }
}

TEST(Console, ReadLineAtTheBottomRowScrollsLikePrinting) {
    ScriptedConsole pc("x{ENTER}");
    // Enter on row 24 scrolls the screen, so the echoed line moves up to row 23 and the cursor
    // stays on row 24.
    pc.console.locate(24, 1);
    EXPECT_EQ(pc.console.read_line("? "), "x");
    EXPECT_EQ(row_text(pc.console, 23), "? x");
    EXPECT_EQ(pc.console.screen().cursor_row(), 24);
}

TEST(Console, ExtendedKeysArriveAsZeroThenScanCode) {
    ScriptedConsole pc("{F1}a");
    // F1 arrives as two reads, a 0 and then its scan code 59.
    EXPECT_EQ(pc.console.read_key(), 0);
    EXPECT_EQ(pc.console.read_key(), 59);
    EXPECT_EQ(pc.console.read_key(), 'a');
}

TEST(Console, PollWhileWorkingSeesOnlyKeysTypedAhead) {
    // {AHEAD} marks S as typed ahead. poll_key sees only that key, even though x is still left in
    // the script.
    ScriptedConsole pc("{AHEAD}Sx");
    EXPECT_EQ(pc.console.poll_key(), std::optional<std::uint8_t>('S'));
    EXPECT_EQ(pc.console.poll_key(), std::nullopt);
    // poll_key_waiting also takes a key that is still waiting in the script.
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
    // The wait reports a buffered key but does not consume it, so a second wait still sees the
    // same F1.
    EXPECT_TRUE(pc.console.wait_frame_for_key());
    EXPECT_TRUE(pc.console.wait_frame_for_key());  // still the same key, nothing more taken
    EXPECT_EQ(pc.console.poll_key(), std::optional<std::uint8_t>(0));
    EXPECT_EQ(pc.console.poll_key(), std::optional<std::uint8_t>(59));
    // Once the buffer is empty, the wait pulls the next scripted key into it, and read_key then
    // returns it.
    EXPECT_TRUE(pc.console.wait_frame_for_key());
    EXPECT_EQ(pc.console.read_key(), 'a');
    try {
        pc.console.wait_frame_for_key();
        FAIL() << "a used-up script must end the program";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, exit_status::script_used_up);
    }
}

namespace {
// A face on a clock: keys come at given moments, and a wait with a timeout waits.
class ClockedBackend : public Backend {
public:
    // Key times are measured from start_, which is set when the backend is built.
    explicit ClockedBackend(std::vector<std::pair<std::chrono::milliseconds, Key>> keys) : keys_(std::move(keys)) {}
    void present(const Display&) override {}
    // The next key is returned only once its time has come. Otherwise, a call with a timeout
    // sleeps for at most 5 ms, so timed waits do not spin, and a call without one returns nullopt
    // at once.
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds> timeout, bool) override {
        const auto now = std::chrono::steady_clock::now() - start_;
        if (next_ < keys_.size() && keys_[next_].first <= now) return keys_[next_++].second;
        if (timeout) std::this_thread::sleep_for(std::min(*timeout, std::chrono::milliseconds{5}));
        return std::nullopt;
    }
    void beep() override { ++beeps; }
    void sound(int frequency_hz, std::chrono::milliseconds length) override { tones.emplace_back(frequency_hz, length); }
    int beeps = 0;
    std::vector<std::pair<int, std::chrono::milliseconds>> tones;

private:
    std::vector<std::pair<std::chrono::milliseconds, Key>> keys_;
    std::size_t next_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
}  // namespace

TEST(Console, KeysTypedDuringAPauseWaitForTheNextRead) {
    // Both keys are due at once, so both arrive during the pause, and they must be kept rather
    // than dropped.
    ClockedBackend backend({{std::chrono::milliseconds{0}, keys::character('a')},
                            {std::chrono::milliseconds{0}, keys::extended(keys::up)}});
    Console console(backend);
    console.pause(std::chrono::milliseconds{30});
    EXPECT_EQ(console.read_key(), 'a');
    EXPECT_EQ(console.read_key(), 0);
    // The up-arrow key gives a 0 and then keys::up, just as F1 does.
    EXPECT_EQ(console.read_key(), keys::up);
}

TEST(Console, WithoutAPersonWatchingAPauseAndASoundTakeNoTimeAndNoKeys) {
    ScriptedConsole pc("x");
    // A HeadlessBackend console reports that no one is watching.
    EXPECT_FALSE(pc.console.attended());
    // An hour-long pause and sound must return at once, or this case would never finish. The
    // script's x must still be there afterwards.
    pc.console.pause(std::chrono::hours{1});
    pc.console.sound(440, std::chrono::hours{1});
    EXPECT_EQ(pc.console.read_key(), 'x');
    EXPECT_EQ(pc.console.beep_count(), 1) << "a sound counts as a beep";
}

TEST(Console, ASoundReachesTheFaceAsATone) {
    // A ClockedBackend console counts as attended, so the sound goes through to the backend.
    ClockedBackend backend({});
    Console console(backend);
    EXPECT_TRUE(console.attended());
    console.sound(880, std::chrono::milliseconds{10});
    ASSERT_EQ(backend.tones.size(), 1u);
    EXPECT_EQ(backend.tones.front().first, 880);
    // The frequency and length reach the backend unchanged.
    EXPECT_EQ(backend.tones.front().second, std::chrono::milliseconds{10});
}
