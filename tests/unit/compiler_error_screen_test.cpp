/*
 * Tests sloom::general_error_screen on a ScriptedPc whose keys come from a script. ErrorScreen
 * builds a CompileState with a chosen monitor type and step. Its show reports whether the screen
 * ended by abandoning the compilation or by the script running out, which surfaces as
 * platform::ProgramEnd. The tests check the first message on the bottom row, the explanation
 * screen, which differs by error number, and the colours the screen uses.
 */
#include "compiler/error_screen.h"

#include <gtest/gtest.h>

#include "compiler/ways_out.h"
#include "compiler_test_support.h"
#include "platform/program_end.h"

using namespace compiler_tests;

namespace {

// folder is declared before machine and machine before state, because each is built from the one
// before it.
struct ErrorScreen {
    explicit ErrorScreen(std::string_view keys, sloom::MonitorType monitor, sloom::Step step)
        : machine(keys, folder.path()), state(machine.pc, machine.reporter) {
        state.monitor = monitor;
        state.step = step;
    }
    // Shows the screen for `number`; true when it ended by abandoning the compilation,
    // false when the key script ran out while it waited.
    bool show(int number) {
        // Any other exception leaves show and fails the test.
        try {
            sloom::general_error_screen(state, number);
        } catch (const sloom::CompilationAbandoned&) {
            return true;
        } catch (const platform::ProgramEnd&) {
        }
        return false;
    }
    std::string row(int r) const { return row_text(machine.pc.console, r); }
    const platform::Cell& cell(int r, int c) const { return machine.pc.console.screen().cell(r, c); }

    TempFolder folder;
    ScriptedPc machine;
    sloom::CompileState state;
};

}  // namespace

TEST(GeneralErrorScreen, FirstNamesTheErrorAndTheStepOnTheBottomRow) {
    ErrorScreen screen("", sloom::MonitorType::mono, sloom::Step::command_entry);
    // With an empty script the screen stops at its first prompt; by then it has beeped three
    // times.
    EXPECT_FALSE(screen.show(62));
    EXPECT_EQ(screen.row(25), "Error 62  in 450 . Press ENTER.");
    EXPECT_EQ(screen.machine.pc.console.beep_count(), 3);
}

TEST(GeneralErrorScreen, ThenExplainsWithTheTextForItsNumber) {
    struct Case {
        int number;
        const char* line_2;
        const char* line_3;
        // exit_row is the row where the exit prompt lands after each number's explanation, e.g.
        // row 3 for error 25 and row 14 for error 75.
        int exit_row;
    };
    const Case cases[] = {
        {62, "", "Please call us so that we may help you install the program properly.", 11},
        {25, "Your printer needs to be turned on and ready to print.", "PRESS ENTER TO EXIT PROGRAM.", 3},
        {75, "You probably have not installed the program correctly.",
         "Check the instructions on setting up CONFIG.SYS. Or it could be", 14},
    };
    for (const Case& c : cases) {
        // The x is pressed at the first prompt and beeps once more, then Enter is pressed on the
        // explanation.
        ErrorScreen screen("x{ENTER}", sloom::MonitorType::mono, sloom::Step::command_entry);
        EXPECT_FALSE(screen.show(c.number));
        EXPECT_EQ(screen.row(1), "ERROR " + std::to_string(c.number) + "  HAS OCCURRED AT  450 .");
        EXPECT_EQ(screen.row(2), c.line_2) << c.number;
        EXPECT_EQ(screen.row(3), c.line_3) << c.number;
        EXPECT_EQ(screen.row(c.exit_row), "PRESS ENTER TO EXIT PROGRAM.") << c.number;
        EXPECT_EQ(screen.row(25), "") << "cleared";
        EXPECT_EQ(screen.machine.pc.console.beep_count(), 4) << "three, and one for the x";
    }
}

TEST(GeneralErrorScreen, IsRedOnBlackInColourModeAndPlainInMono) {
    const std::pair<sloom::MonitorType, int> cases[] = {{sloom::MonitorType::colour, 4}, {sloom::MonitorType::mono, 7}};
    for (auto [monitor, foreground] : cases) {
        // Under Step::dispatching the two Enters end the screen by abandoning, so show returns
        // true.
        ErrorScreen screen("{ENTER}{ENTER}", monitor, sloom::Step::dispatching);
        // Other colours are set first, so the checks prove the screen sets its own: 4 on 0 in
        // colour mode, 7 on 0 in mono.
        if (monitor == sloom::MonitorType::mono) screen.machine.pc.console.set_colours(7, 0);
        else screen.machine.pc.console.set_colours(11, 1);
        EXPECT_TRUE(screen.show(53));
        EXPECT_EQ(screen.cell(1, 1).foreground, foreground);
        EXPECT_EQ(screen.cell(20, 40).foreground, foreground) << "cleared in the error colours";
        EXPECT_EQ(screen.cell(20, 40).background, 0);
    }
}
