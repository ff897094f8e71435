// Include files: reading switches to them at >INCLU and back at >ENDIN, and a source
// that would read the same lines for ever is stopped with a message.
#include <gtest/gtest.h>

#include "compiler/compile.h"
#include "compiler/ways_out.h"
#include "compiler_test_support.h"
#include "platform/run_time_error.h"

using namespace compiler_tests;

namespace {

struct Outcome {
    bool finished = false;
    bool abandoned = false;
    int error = 0;
};

class IncludeTest : public ::testing::Test {
protected:
    Outcome compile(std::string_view keys = "z") {
        machine_ = std::make_unique<ScriptedPc>(keys, folder.path());
        state_ = std::make_unique<sloom::CompileState>(machine_->pc, machine_->reporter);
        sloom::start_compilation(*state_, "MAIN.ADV");
        state_->compilation.drive_prefix = "A:";
        Outcome outcome;
        try {
            sloom::compile(*state_);
            outcome.finished = true;
        } catch (const sloom::CompilationAbandoned&) {
            outcome.abandoned = true;
        } catch (const platform::RunTimeError& error) {
            outcome.error = error.number;
        }
        return outcome;
    }
    long count() const { return state_->compilation.source_line_count.value(); }
    std::string row(int r) const { return row_text(machine_->pc.console, r); }
    int beeps() const { return machine_->pc.console.beep_count(); }

    TempFolder folder;

private:
    std::unique_ptr<ScriptedPc> machine_;
    std::unique_ptr<sloom::CompileState> state_;
};

}  // namespace

TEST_F(IncludeTest, ReadingGoesOnInTheIncludeFileAndBackAfterItsNameLine) {
    folder.write("MAIN.ADV", dos_lines({">R", "main", "<", ">INCLU", "SUB.INC", ">R", "after", "<", ">DONE!"}));
    folder.write("SUB.INC", dos_lines({">R", "sub", "<", ">ENDIN"}));
    const Outcome outcome = compile();
    EXPECT_TRUE(outcome.finished);
    // The name line is not counted: 3 + >INCLU + 3 + >ENDIN + 3 + >DONE!.
    EXPECT_EQ(count(), 12);
}

TEST_F(IncludeTest, AnIncludeFileWithoutEndinFinishesTheCompilationAtItsEnd) {
    folder.write("MAIN.ADV", dos_lines({">I", "SUB.INC", ">BAD HEADING NEVER READ"}));
    folder.write("SUB.INC", dos_lines({">R", "sub", "<"}));
    EXPECT_TRUE(compile().finished);
    EXPECT_EQ(count(), 4);
    EXPECT_TRUE(folder.exists("MAIN.SL6"));
}

TEST_F(IncludeTest, EndinResumesAfterTheFirstMainLineHoldingTheName) {
    // The remark mentions a name that the include line uses later: >ENDIN goes back to
    // the remark and the >INCLU line would be met again and again.
    folder.write("MAIN.ADV", dos_lines({">REMAR", "see SUB.INC", "<", ">INCLU", "SUB.INC", ">DONE!"}));
    folder.write("SUB.INC", dos_lines({">ENDIN"}));
    const Outcome outcome = compile("{ENTER}");
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(row(22), "INCLUDE FILE SUB.INC WOULD BE READ AGAIN WITHOUT END.");
    EXPECT_EQ(row(23), "Press ENTER to restart STORYLOOM.");
    EXPECT_FALSE(folder.exists("MAIN.SL6"));
}

TEST_F(IncludeTest, AnIncludeFileThatIncludesItselfOrTheMainFileIsStopped) {
    for (const char* name : {"SUB.INC", "MAIN.ADV", "main.adv"}) {
        folder.write("MAIN.ADV", dos_lines({">INCLU", "SUB.INC", ">DONE!"}));
        folder.write("SUB.INC", dos_lines({" filler", ">INCLU", name, ">ENDIN"}));
        const Outcome outcome = compile("{ENTER}");
        EXPECT_TRUE(outcome.abandoned) << name;
        EXPECT_EQ(row(22).substr(0, 13), "INCLUDE FILE ") << name;
    }
}

TEST_F(IncludeTest, TheSameFileIncludedTwiceFromDifferentLinesIsNoRepeat) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "A.INC", ">INCLU", "B.INC", ">DONE!"}));
    folder.write("A.INC", dos_lines({">R", "a", "<", ">ENDIN"}));
    folder.write("B.INC", dos_lines({">R", "b", "<", ">ENDIN"}));
    EXPECT_TRUE(compile().finished);
    EXPECT_EQ(count(), 11);
}

TEST_F(IncludeTest, EndinWhileNoIncludeFileIsReadIsStopped) {
    folder.write("MAIN.ADV", dos_lines({">R", "x", "<", ">ENDIN", ">DONE!"}));
    const Outcome outcome = compile("{ENTER}");
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(row(22), ">ENDIN FOUND WHILE NO INCLUDE FILE IS BEING READ.");
    EXPECT_EQ(row(23), "Press ENTER to restart STORYLOOM.");
}

TEST_F(IncludeTest, AMissingIncludeFileIsLeftOnlyWithEnter) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "GONE.INC", ">DONE!"}));
    const Outcome outcome = compile("x{F1}{ENTER}");
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(row(1), "Include file: GONE.INC is not present on this disk.");
    EXPECT_EQ(row(2), "Press ENTER to exit compilation.");
    // One beep for the screen, and for each other key one beep and the screen again.
    EXPECT_EQ(beeps(), 5);
}

TEST_F(IncludeTest, AnIncludeNameTheMainFileDoesNotHoldIsInputPastEnd) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "A.INC", ">DONE!"}));
    folder.write("A.INC", dos_lines({">INCLU", "B.INC"}));
    folder.write("B.INC", dos_lines({">ENDIN"}));
    EXPECT_EQ(compile().error, platform::error_numbers::input_past_end);
}

TEST_F(IncludeTest, ANestedIncludeReturnsToTheMainFileAfterTheSecondName) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "A.INC", "B.INC", ">DONE!"}));
    folder.write("A.INC", dos_lines({">INCLU", "B.INC", "never read"}));
    folder.write("B.INC", dos_lines({">ENDIN"}));
    // B's >ENDIN returns to the main file after its line "B.INC"; >DONE! follows.
    EXPECT_TRUE(compile().finished);
    EXPECT_EQ(count(), 4);
}
