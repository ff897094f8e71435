// Include files: reading switches to them at >INCLU and back at >ENDIN, and a source
// that would read the same lines for ever is stopped with a message. Every case runs both
// ways back to the main file: searched from its start, and told by the filter of its
// earlier lines (made at once here, instead of after many searches).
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

class IncludeTest : public ::testing::TestWithParam<bool> {
protected:
    Outcome compile(std::string_view keys = "z") {
        machine_ = std::make_unique<ScriptedPc>(keys, folder.path());
        state_ = std::make_unique<sloom::CompileState>(machine_->pc, machine_->reporter);
        sloom::start_compilation(*state_, "MAIN.ADV");
        if (GetParam()) state_->compilation.include_search.earlier_lines.emplace(1000);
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

INSTANTIATE_TEST_SUITE_P(BackToTheMainFile, IncludeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Filtered" : "Searched"; });

TEST_P(IncludeTest, ReadingGoesOnInTheIncludeFileAndBackAfterItsNameLine) {
    folder.write("MAIN.ADV", dos_lines({">R", "main", "<", ">INCLU", "SUB.INC", ">R", "after", "<", ">DONE!"}));
    folder.write("SUB.INC", dos_lines({">R", "sub", "<", ">ENDIN"}));
    const Outcome outcome = compile();
    EXPECT_TRUE(outcome.finished);
    // The name line is not counted: 3 + >INCLU + 3 + >ENDIN + 3 + >DONE!.
    EXPECT_EQ(count(), 12);
}

TEST_P(IncludeTest, AnIncludeFileWithoutEndinFinishesTheCompilationAtItsEnd) {
    folder.write("MAIN.ADV", dos_lines({">I", "SUB.INC", ">BAD HEADING NEVER READ"}));
    folder.write("SUB.INC", dos_lines({">R", "sub", "<"}));
    EXPECT_TRUE(compile().finished);
    EXPECT_EQ(count(), 4);
    EXPECT_TRUE(folder.exists("MAIN.SL6"));
}

TEST_P(IncludeTest, EndinResumesAfterTheFirstMainLineHoldingTheName) {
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

TEST_P(IncludeTest, AnIncludeFileThatIncludesItselfOrTheMainFileIsStopped) {
    for (const char* name : {"SUB.INC", "MAIN.ADV", "main.adv"}) {
        folder.write("MAIN.ADV", dos_lines({">INCLU", "SUB.INC", ">DONE!"}));
        folder.write("SUB.INC", dos_lines({" filler", ">INCLU", name, ">ENDIN"}));
        const Outcome outcome = compile("{ENTER}");
        EXPECT_TRUE(outcome.abandoned) << name;
        EXPECT_EQ(row(22).substr(0, 13), "INCLUDE FILE ") << name;
    }
}

TEST_P(IncludeTest, TheSameFileIncludedTwiceFromDifferentLinesIsNoRepeat) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "A.INC", ">INCLU", "B.INC", ">DONE!"}));
    folder.write("A.INC", dos_lines({">R", "a", "<", ">ENDIN"}));
    folder.write("B.INC", dos_lines({">R", "b", "<", ">ENDIN"}));
    EXPECT_TRUE(compile().finished);
    EXPECT_EQ(count(), 11);
}

TEST_P(IncludeTest, EndinWhileNoIncludeFileIsReadIsStopped) {
    folder.write("MAIN.ADV", dos_lines({">R", "x", "<", ">ENDIN", ">DONE!"}));
    const Outcome outcome = compile("{ENTER}");
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(row(22), ">ENDIN FOUND WHILE NO INCLUDE FILE IS BEING READ.");
    EXPECT_EQ(row(23), "Press ENTER to restart STORYLOOM.");
}

TEST_P(IncludeTest, AMissingIncludeFileIsLeftOnlyWithEnter) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "GONE.INC", ">DONE!"}));
    const Outcome outcome = compile("x{F1}{ENTER}");
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(row(1), "Include file: GONE.INC is not present on this disk.");
    EXPECT_EQ(row(2), "Press ENTER to exit compilation.");
    // One beep for the screen, and for each other key one beep and the screen again.
    EXPECT_EQ(beeps(), 5);
}

TEST_P(IncludeTest, AnIncludeNameTheMainFileDoesNotHoldIsInputPastEnd) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "A.INC", ">DONE!"}));
    folder.write("A.INC", dos_lines({">INCLU", "B.INC"}));
    folder.write("B.INC", dos_lines({">ENDIN"}));
    EXPECT_EQ(compile().error, platform::error_numbers::input_past_end);
}

TEST_P(IncludeTest, ANestedIncludeReturnsToTheMainFileAfterTheSecondName) {
    folder.write("MAIN.ADV", dos_lines({">INCLU", "A.INC", "B.INC", ">DONE!"}));
    folder.write("A.INC", dos_lines({">INCLU", "B.INC", "never read"}));
    folder.write("B.INC", dos_lines({">ENDIN"}));
    // B's >ENDIN returns to the main file after its line "B.INC"; >DONE! follows.
    EXPECT_TRUE(compile().finished);
    EXPECT_EQ(count(), 4);
}

TEST_P(IncludeTest, NamesInEarlierLinesAndShortNamesAreFoundWhereverTheyStand) {
    // After many includes: a short name, which the filter cannot tell apart from others,
    // and a name that an earlier line holds in the middle of other text.
    std::string main;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "PART" + std::to_string(i) + ".INC";
        main += dos_lines({">INCLU", name});
        folder.write(name, dos_lines({">R", "x", "<", ">ENDIN"}));
    }
    main += dos_lines({">INCLU", "S.I", ">R", "the name PART250.INC here", "<", ">INCLU", "PART250.INC", ">DONE!"});
    folder.write("MAIN.ADV", main);
    folder.write("S.I", dos_lines({">ENDIN"}));
    folder.write("PART250.INC", dos_lines({">ENDIN"}));
    // PART250.INC's >ENDIN goes back to the remark line, so its >INCLU is met again.
    const Outcome outcome = compile("{ENTER}");
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(row(22), "INCLUDE FILE PART250.INC WOULD BE READ AGAIN WITHOUT END.");
    // 200 includes of 5 lines, S.I's 2, the remark's 3, PART250.INC's 2; then the
    // remark's "<" once more and the >INCLU line met again.
    EXPECT_EQ(count(), 200 * 5 + 2 + 3 + 2 + 2);
}
