// One compilation at a time, on an emulated PC whose keys come from a script.
#include <gtest/gtest.h>

#include "compiler/compile.h"
#include "compiler/source_reader.h"
#include "compiler/ways_out.h"
#include "compiler_test_support.h"
#include "platform/run_time_error.h"

using namespace compiler_tests;

namespace {

// Members are built in the order they are declared, so folder exists before machine_ takes its
// path, and machine_ exists before state takes its pc and reporter; the public and private
// sections are interleaved to keep that order.
class Compiler {
public:
    explicit Compiler(std::string_view keys = "") : machine_(keys, folder.path()), state(machine_.pc, machine_.reporter) {}

    // Compiles MAIN.ADV to drive A.
    void compile(bool display = false) {
        sloom::start_compilation(state, "MAIN.ADV");
        // The files are read back from folder, so drive A: reaches that folder on the ScriptedPc
        // built from folder.path().
        state.compilation.drive_prefix = "A:";
        state.compilation.source_display = display;
        sloom::compile(state);
    }
    // The run-time error number that ends the compilation, 0 when none does.
    int error_number(bool display = false) {
        try {
            compile(display);
        } catch (const platform::RunTimeError& error) {
            return error.number;
        }
        return 0;
    }
    bool abandons(bool display = false) {
        try {
            compile(display);
        } catch (const sloom::CompilationAbandoned&) {
            return true;
        }
        return false;
    }

    const platform::Console& console() const { return machine_.pc.console; }
    std::string row(int r) const { return row_text(console(), r); }
    long count() const { return state.compilation.source_line_count.value(); }

    TempFolder folder;

private:
    ScriptedPc machine_;

public:
    sloom::CompileState state;
};

// The header file written when no setting was given, the same text GameFileSet writes from its
// defaults.
constexpr const char* plain_header = "12\r\n-*--@!*(\r\n \r\nN\r\n";

}  // namespace

TEST(Dispatcher, PassesOverFillerLinesAndStopsReadingAtDone) {
    Compiler c;
    // Seven lines are counted: the six before ">DONE! and more" plus that line itself. "not read"
    // is never counted.
    c.folder.write("MAIN.ADV", dos_lines({"", "<", " a comment", ">REMAR", "x", "<", ">DONE! and more", "not read"}));
    c.compile();
    EXPECT_EQ(c.count(), 7);
    EXPECT_EQ(c.folder.read("MAIN.SL6"), plain_header);
    // The count is drawn right-aligned in the five columns 73 to 77 of row 1.
    EXPECT_EQ(cells(c.console(), 1, 73, 5), "    7");
}

TEST(Dispatcher, ASourceOfOnlyDoneCountsOneLine) {
    Compiler c;
    c.folder.write("MAIN.ADV", dos_lines({">DONE!"}));
    c.compile();
    EXPECT_EQ(c.count(), 1);
}

TEST(Dispatcher, TheEndOfTheSourceFinishesLikeDone) {
    Compiler c;
    // The last line has no line end, and all three lines are still counted.
    c.folder.write("MAIN.ADV", ">R\r\nx\r\n<");
    c.compile();
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.folder.read("MAIN.SL6"), plain_header);
}

TEST(Dispatcher, ABadHeadingIsShownAsItsHeadingText) {
    // The second text of each pair is what the message quotes. It differs from the line for "TEXT
    // BEFORE" and ">X abc", so the check covers how the quoted text is cut.
    const std::pair<const char*, const char*> cases[] = {
        {">LOC", ">LOC"}, {">l", ">l"}, {">DONE", ">DONE"}, {">MS", ">MS"}, {"<<", "<<"},
        {"\tTAB", "\tTAB"}, {"TEXT BEFORE", "TEXT B"}, {">X abc", ">X"},
    };
    for (auto [line, shown] : cases) {
        Compiler c("z");
        c.folder.write("MAIN.ADV", dos_lines({" comment", line, ">DONE!"}));
        EXPECT_TRUE(c.abandons()) << line;
        EXPECT_EQ(c.row(22), "INCORRECT SEGMENT HEADING. CHECK YOUR DATA FILE FOR ACCURACY.") << line;
        EXPECT_EQ(c.row(23), std::string("SEGMENT HEADING READS: ") + shown + ".") << line;
        EXPECT_EQ(c.row(24), "PRESS ENTER TO CONTINUE.") << line;
        EXPECT_EQ(c.console().screen().cursor_row(), 24);
        // "PRESS ENTER TO CONTINUE." is 24 characters, so the cursor stops at column 25 with no
        // line end after it.
        EXPECT_EQ(c.console().screen().cursor_column(), 25) << "no line end after the last line";
        EXPECT_EQ(c.console().beep_count(), 1);
        EXPECT_FALSE(c.folder.exists("MAIN.SL6")) << line;
    }
}

TEST(Dispatcher, TheHeadingIsShownOnRowSixteenOverTheLastOne) {
    Compiler c("z");
    c.folder.write("MAIN.ADV", dos_lines({">REMARKS", "<", ">LOC"}));
    EXPECT_TRUE(c.abandons());
    // Two line ends of the message have scrolled the screen by two rows.
    EXPECT_EQ(cells(c.console(), 14, 38, 6), ">LOCAR");
}

TEST(Dispatcher, TheStopKeyAbandonsAtTheNextLineAndOtherKeysAreDropped) {
    {
        // As the third case shows, a key is seen only when typed ahead; here S comes before the
        // first line is used.
        Compiler c("{AHEAD}S");
        c.folder.write("MAIN.ADV", dos_lines({">R", "x", "<", ">DONE!"}));
        EXPECT_TRUE(c.abandons());
        EXPECT_EQ(c.count(), 0) << "the line read is not used";
        EXPECT_FALSE(c.folder.exists("MAIN.SL6"));
    }
    {
        Compiler c("{AHEAD}x{AHEAD}{DEL}{AHEAD}s");
        c.folder.write("MAIN.ADV", dos_lines({" filler", " filler", " filler", ">DONE!"}));
        EXPECT_TRUE(c.abandons());
        // Two filler lines are counted before the lowercase s stops the compilation.
        EXPECT_EQ(c.count(), 2) << "x and Del dropped; Del's scan code is no S";
    }
    {
        Compiler c("S");  // not typed ahead: the compilation never waits, so never sees it
        c.folder.write("MAIN.ADV", dos_lines({" filler", ">DONE!"}));
        c.compile();
        EXPECT_TRUE(c.folder.exists("MAIN.SL6"));
    }
}

TEST(Dispatcher, WithSourceDisplayFillerLinesEchoEmptyAndHeadingsCutToSix) {
    Compiler c;
    c.folder.write("MAIN.ADV", dos_lines({">REMARKS", "remark", "<", "", ">DONE!"}));
    c.compile(true);
    // The echo covers rows 20 to 23: the heading cut to six characters, then the filler lines, the
    // empty one included. The last line end leaves the cursor at row 24, column 1.
    EXPECT_EQ(c.row(20), ">REMAR");
    EXPECT_EQ(c.row(21), "remark");
    EXPECT_EQ(c.row(22), "<");
    EXPECT_EQ(c.row(23), "");
    EXPECT_EQ(c.row(24), "") << ">DONE! is not echoed";
    EXPECT_EQ(c.console().screen().cursor_row(), 24);
    EXPECT_EQ(c.console().screen().cursor_column(), 1);
}

TEST(Dispatcher, ACharacterWithoutEncodedFormInAHeadingIsError5ButHarmlessInAFiller) {
    {
        Compiler c;
        // The length is given explicitly so that the embedded code 0 stays in the string: 11
        // bytes.
        c.folder.write("MAIN.ADV", std::string(">R\0MAR\r\n<\r\n", 11));
        EXPECT_EQ(c.error_number(), platform::error_numbers::illegal_function_call);
    }
    {
        Compiler c;
        c.folder.write("MAIN.ADV", std::string(" \0\r\n>DONE!\r\n", 11));
        EXPECT_EQ(c.error_number(), 0);
    }
}

TEST(Dispatcher, SectionsEndingInsideTheSourceAreInputPastEnd) {
    Compiler c;
    c.folder.write("MAIN.ADV", dos_lines({">REMAR", "never closed"}));
    EXPECT_EQ(c.error_number(), platform::error_numbers::input_past_end);
}

TEST(Dispatcher, AnEmptySetOfSettingsGivesThePlainHeaderAndOneWithMessageFileCountsALine) {
    Compiler c;
    c.folder.write("MAIN.ADV", dos_lines({">MSGFL", "COMMON", ">SERNM", "AB", ">VIDEO", "E", ">DONE!"}));
    c.compile();
    // >MSGFL 1, >SERNM 2, >VIDEO 1 (its item is not counted), >DONE! 1, and the message
    // file name once more when the header is written.
    EXPECT_EQ(c.count(), 6);
    // The serial name and the message file name are stored encoded, each code lowered by one as
    // sloom::encode does: "AB" becomes "@A" and "COMMON" becomes "BNLLNM".
    EXPECT_EQ(c.folder.read("MAIN.SL6"), "12\r\n@A\r\nBNLLNM\r\nE\r\n");
    // The shared message file COMMON.SL3 takes the place of the game's own MAIN.SL3.
    EXPECT_FALSE(c.folder.exists("MAIN.SL3"));
    EXPECT_TRUE(c.folder.exists("COMMON.SL3"));
}

TEST(Dispatcher, EachCompilationStartsWithAnEmptyWordTable) {
    Compiler c;
    // A word stored before start_compilation must be gone after it.
    c.state.words.store(1, 1, sloom::as_word("NORTH"));
    sloom::start_compilation(c.state, "MAIN.ADV");
    EXPECT_EQ(c.state.words.find(sloom::as_word("NORTH"), 1), 0);
    EXPECT_EQ(c.state.compilation.base_name, "MAIN");
}

// The line count is drawn digit by digit while it stands; whatever wrote over it, moved it
// or changed the colours since, it is drawn whole again.
TEST(Dispatcher, TheLineCountIsDrawnWholeWhereItNoLongerStands) {
    Compiler c;
    sloom::start_compilation(c.state, "MAIN.ADV");
    auto& console = c.state.pc.console;
    // Counts lines one by one, so every step of the drawing between two targets is exercised.
    auto count_to = [&](long target) {
        while (c.count() < target) sloom::count_source_line(c.state);
    };
    count_to(9);
    EXPECT_EQ(cells(console, 1, 73, 5), "    9");

    console.locate(1, 70);
    // "ABCDEFGH" covers columns 70 to 77. The count 10 is then drawn whole in columns 73 to 77 as
    // "   10", which leaves "ABC" in columns 70 to 72.
    console.print("ABCDEFGH");
    count_to(10);
    EXPECT_EQ(cells(console, 1, 70, 8), "ABC   10");

    console.locate(24, 1);
    // A line end on row 24 scrolls the screen, moving the old count up off row 1.
    console.print_line("SCROLLS");
    count_to(11);
    EXPECT_EQ(cells(console, 1, 73, 5), "   11");

    console.set_colours(14, 1);
    count_to(12);
    for (int column = 73; column <= 77; ++column) {
        EXPECT_EQ(console.screen().cell(1, column).foreground, 14) << column;
        EXPECT_EQ(console.screen().cell(1, column).background, 1) << column;
    }
    count_to(99'999);
    count_to(100'000);
    EXPECT_EQ(cells(console, 1, 73, 6), "100000");
    // Six digits from column 73 fill columns 73 to 78, leaving the cursor at 79.
    EXPECT_EQ(console.screen().cursor_column(), 79);
}
