// Text files read and written the DOS way, data items, and the printer.
#include "platform/files/text_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer/printer.h"
#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Maps drive A to a fresh temporary folder, so names such as A:INPUT.TXT open files in it. folder_
// is declared first because root_ is built from its path.
class TextFilesTest : public ::testing::Test {
protected:
    void SetUp() override { files_.map_drive('A', root_); }

    void write_raw(const std::string& name, const std::string& bytes) { folder_.write(name, bytes); }
    std::string read_raw(const std::string& name) { return folder_.read(name); }
    // Writes the bytes to INPUT.TXT and opens them as a TextInput through drive A.
    TextInput input_of(const std::string& bytes) {
        write_raw("INPUT.TXT", bytes);
        return TextInput(files_, "A:INPUT.TXT");
    }
    template <class Action>
    static int error_of(Action action) {
        return test_support::error_number_of(action);
    }

    test_support::TempFolder folder_;
    const fs::path root_ = folder_.path();
    DosFiles files_;
};

// Raw file bytes, the lines they must give, and line_number() once they are all read.
struct LineCase {
    std::string bytes;
    std::vector<std::string> lines;
    long long line_ends;
};

// CR LF, a lone CR and a lone LF each end one line, so LF CR and CR CR LF leave an empty line
// between. A Ctrl-Z ends the file only as its very last byte, and any earlier one stays in the
// line. NUL bytes are kept. line_number counts only lines that had an end.
TEST_F(TextFilesTest, ReadsLinesWhateverTheirEnds) {
    const LineCase cases[] = {
        {"ONE\r\nTWO\r\n", {"ONE", "TWO"}, 2},
        {"ONE\nTWO\n", {"ONE", "TWO"}, 2},
        {"ONE\rTWO\r", {"ONE", "TWO"}, 2},
        {"A\r\nB\nC\rD\r\n", {"A", "B", "C", "D"}, 4},
        {"A\n\rB", {"A", "", "B"}, 2},
        {"A\r\r\nB", {"A", "", "B"}, 2},
        {"\r\n\r\n", {"", ""}, 2},
        {"LAST WITHOUT END", {"LAST WITHOUT END"}, 0},
        {"ONE\r\nTWO", {"ONE", "TWO"}, 1},
        {"ONE\r\n\x1a", {"ONE"}, 1},
        {"ONE\x1a", {"ONE"}, 0},
        {"\x1a", {}, 0},
        {"", {}, 0},
        {"A\x1a" "B\r\n", {"A\x1a" "B"}, 1},
        {"A\x1a\x1a", {"A\x1a"}, 0},
        {"NUL\0INSIDE\r\n"s, {"NUL\0INSIDE"s}, 1},
    };
    for (const LineCase& c : cases) {
        TextInput input = input_of(c.bytes);
        std::vector<std::string> lines;
        while (!input.at_end()) lines.push_back(input.read_line());
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
        EXPECT_EQ(input.line_number(), c.line_ends) << testing::PrintToString(c.bytes);
        // Reading after at_end fails with input past end, in both read_line forms.
        EXPECT_EQ(error_of([&] { input.read_line(); }), error_numbers::input_past_end);

        // The same lines into one string used again, whatever it held before.
        TextInput again = input_of(c.bytes);
        // The reused string starts out non-empty, so a read that appended instead of replacing
        // would show.
        std::string line = "LEFT FROM BEFORE";
        lines.clear();
        while (!again.at_end()) {
            again.read_line(line);
            lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
        EXPECT_EQ(error_of([&] { again.read_line(line); }), error_numbers::input_past_end);
    }
}

TEST_F(TextFilesTest, LineNumberFollowsEveryLineRead) {
    TextInput input = input_of("ONE\r\nTWO\nTHREE");
    input.read_line();
    EXPECT_EQ(input.line_number(), 1);
    input.read_line();
    EXPECT_EQ(input.line_number(), 2);
    input.read_line();
    EXPECT_EQ(input.line_number(), 2);  // the last line had no line end
}

// A 3,000,000-byte line comes back whole, and the next line follows as usual.
TEST_F(TextFilesTest, ReadsVeryLongLines) {
    const std::string long_line(3'000'000, 'Q');
    TextInput input = input_of(long_line + "\r\nSHORT\r\n");
    EXPECT_EQ(input.read_line(), long_line);
    EXPECT_EQ(input.read_line(), "SHORT");
}

// Commas and blanks both separate numbers. The last item, +.25, reads as 0.25, and reading then
// stands at the end, after three line ends.
TEST_F(TextFilesTest, ReadsNumberItems) {
    TextInput input = input_of("12, -3.5,1E2\r\n  7 8\r\n+.25\r\n");
    for (float expected : {12.0f, -3.5f, 100.0f, 7.0f, 8.0f, 0.25f}) EXPECT_EQ(input.read_number_item(), expected);
    EXPECT_TRUE(input.at_end());
    EXPECT_EQ(input.line_number(), 3);
}

// A number item gives its leading number (12ABC gives 12), or 0 for a word. The text pointer
// receives the whole item.
TEST_F(TextFilesTest, NumberItemKeepsItsTextAndReadsWordsAsZero) {
    TextInput input = input_of("KITCHEN\r\n12ABC,5\r\n");
    std::string text;
    EXPECT_EQ(input.read_number_item(&text), 0.0f);
    EXPECT_EQ(text, "KITCHEN");
    EXPECT_EQ(input.read_number_item(&text), 12.0f);
    EXPECT_EQ(text, "12ABC");
    EXPECT_EQ(input.read_number_item(&text), 5.0f);
    EXPECT_EQ(text, "5");
}

// Empty and blank-only lines before an item are skipped but counted, so line_number is 4 after
// reading 42.
TEST_F(TextFilesTest, ItemsSkipEmptyLinesBeforeThem) {
    TextInput input = input_of("\r\n\r\n   \r\n42\r\nREST\r\n");
    EXPECT_EQ(input.read_number_item(), 42.0f);
    EXPECT_EQ(input.line_number(), 4);
    EXPECT_EQ(input.read_line(), "REST");
}

TEST_F(TextFilesTest, ItemsOnOneLineThenTheNextLine) {
    TextInput input = input_of("1,2 , 3\r\nREST OF LINE\r\n");
    EXPECT_EQ(input.read_number_item(), 1.0f);
    EXPECT_EQ(input.read_number_item(), 2.0f);
    EXPECT_EQ(input.read_number_item(), 3.0f);
    EXPECT_EQ(input.read_line(), "REST OF LINE");
}

// Quoted items keep their commas and inner blanks. Unquoted items end at a comma and are trimmed
// at both ends.
TEST_F(TextFilesTest, ReadsTextItems) {
    TextInput input =
        input_of("\"HELLO, WORLD\" , NEXT ONE  ,LAST\r\n  7TH STREET  \r\n\"  KEPT  \"\r\n\"OPEN\r\nAFTER\r\n");
    EXPECT_EQ(input.read_text_item(), "HELLO, WORLD");
    EXPECT_EQ(input.read_text_item(), "NEXT ONE");
    EXPECT_EQ(input.read_text_item(), "LAST");
    EXPECT_EQ(input.read_text_item(), "7TH STREET");
    EXPECT_EQ(input.read_text_item(), "  KEPT  ");
    // A quoted text ends with its line when the closing quote is missing.
    EXPECT_EQ(input.read_text_item(), "OPEN");
    EXPECT_EQ(input.read_line(), "AFTER");
    EXPECT_TRUE(input.at_end());
}

// Only blank lines and a final Ctrl-Z follow the first item, and both item kinds treat that as the
// end.
TEST_F(TextFilesTest, ItemPastTheEndIsAnError) {
    TextInput input = input_of("1\r\n\r\n  \r\n\x1a");
    EXPECT_EQ(input.read_number_item(), 1.0f);
    EXPECT_EQ(error_of([&] { input.read_number_item(); }), error_numbers::input_past_end);
    EXPECT_EQ(error_of([&] { input.read_text_item(); }), error_numbers::input_past_end);
}

// A missing file, a folder opened as a file and a missing folder on output each give their own
// error number.
TEST_F(TextFilesTest, OpeningFailures) {
    fs::create_directories(root_ / "FOLDER.ADV");
    EXPECT_EQ(error_of([&] { TextInput(files_, "A:MISSING.ADV"); }), error_numbers::file_not_found);
    EXPECT_EQ(error_of([&] { TextInput(files_, "A:FOLDER.ADV"); }), error_numbers::path_file_access_error);
    EXPECT_EQ(error_of([&] { TextOutput(files_, "A:NOSUCH\\OUT.TXT"); }), error_numbers::path_not_found);
    EXPECT_EQ(error_of([&] { TextOutput(files_, "A:FOLDER.ADV"); }), error_numbers::path_file_access_error);
}

TEST_F(TextFilesTest, UnreadableFileIsPermissionDenied) {
    // Skipped for root, whose opens succeed even with no permissions.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    write_raw("SECRET.TXT", "x");
    fs::permissions(root_ / "SECRET.TXT", fs::perms::none);
    EXPECT_EQ(error_of([&] { TextInput(files_, "A:SECRET.TXT"); }), error_numbers::permission_denied);
}

TEST_F(TextFilesTest, WritesLinesWithCrLfReplacingTheOldFile) {
    write_raw("CAVE.SL1", "OLD CONTENTS THAT ARE LONGER\r\n");
    // The lowercase name reaches CAVE.SL1. Its older, longer contents are gone entirely, not just
    // overwritten at the front.
    TextOutput output(files_, "a:cave.sl1");
    output.write_line("12");
    output.write_line("");
    output.write_line(" 501 ");
    output.close();
    EXPECT_FALSE(output.is_open());
    EXPECT_EQ(read_raw("CAVE.SL1"), "12\r\n\r\n 501 \r\n");
}

// Lines gathered before, around and after lines longer than the writer's buffer reach the
// file in their order.
TEST_F(TextFilesTest, WritesLinesOfAnyLengthInOrder) {
    const std::string long_line(600'000, 'L');
    // This line plus its CR LF takes exactly 1 << 18 bytes.
    const std::string buffer_sized((1 << 18) - 2, 'B');
    std::string expected;
    TextOutput output(files_, "A:LONG.TXT");
    for (const std::string* line : {&long_line, &buffer_sized, &long_line}) {
        for (int i = 0; i < 3; ++i) {
            output.write_line("SHORT");
            expected += "SHORT\r\n";
        }
        output.write_line(*line);
        expected += *line + "\r\n";
    }
    output.close();
    EXPECT_EQ(read_raw("LONG.TXT"), expected);
}

TEST_F(TextFilesTest, MovedOutputKeepsWriting) {
    TextOutput first(files_, "A:FIRST.TXT");
    first.write_line("FIRST");
    TextOutput second(files_, "A:SECOND.TXT");
    second.write_line("SECOND");
    // The move assignment first closes what second held, so SECOND.TXT keeps its one line, and
    // FIRST.TXT then gets the later writes.
    second = std::move(first);  // closes SECOND.TXT
    second.write_line("MORE");
    second.close();
    EXPECT_EQ(read_raw("FIRST.TXT"), "FIRST\r\nMORE\r\n");
    EXPECT_EQ(read_raw("SECOND.TXT"), "SECOND\r\n");
}

TEST_F(TextFilesTest, FullDiskIsReported) {
    // /dev/full opens but refuses every write. The failure may come during the writes or at close,
    // so both sit inside the checked action.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    files_.map_drive('E', "/dev");
    TextOutput output(files_, "E:FULL");
    EXPECT_EQ(error_of([&] {
                  for (int i = 0; i < 100'000; ++i) output.write_line("A LINE THAT FILLS THE BUFFER");
                  output.close();
              }),
              error_numbers::disk_full);
}

// ---- Printer ----

TEST_F(TextFilesTest, PrinterAppendsEachJobToItsFile) {
    const fs::path out = root_ / "PRINTOUT.TXT";
    write_raw("PRINTOUT.TXT", "BEFORE\r\n");
    // Each end_job appends the job's lines, ended by CR LF, after what the file held. discard_job
    // drops the gathered lines, so the end_job after it adds nothing.
    Printer printer;
    printer.set_output_file(out.string());
    printer.print_line("FIRST");
    printer.print_line("");
    printer.end_job();
    printer.print_line("DROPPED");
    printer.discard_job();
    printer.end_job();
    printer.print_line("SECOND");
    printer.end_job();
    EXPECT_EQ(read_raw("PRINTOUT.TXT"), "BEFORE\r\nFIRST\r\n\r\nSECOND\r\n");
}

TEST_F(TextFilesTest, PrinterThatCannotWriteIsADeviceFault) {
    Printer printer;
    printer.set_output_file((root_ / "NOSUCH" / "PRINTOUT.TXT").string());
    // The folder named doesn't exist. An empty job still succeeds, but a job with a line fails
    // with device fault.
    printer.end_job();  // an empty job needs no printer
    printer.print_line("TEXT");
    EXPECT_EQ(error_of([&] { printer.end_job(); }), error_numbers::device_fault);
}

// Puts a stand-in for the print spooler first on the search path for one test.
class FakeSpooler {
public:
    // Writes an executable lp shell script into folder and puts that folder first on PATH, keeping
    // the old PATH to restore later. When PATH was unset, /usr/bin:/bin follows the folder.
    FakeSpooler(const fs::path& folder, const std::string& script) {
        fs::create_directories(folder);
        std::ofstream(folder / "lp") << "#!/bin/sh\n" << script << "\n";
        fs::permissions(folder / "lp", fs::perms::owner_all);
        if (const char* path = std::getenv("PATH")) old_path_ = path;
        ::setenv("PATH", (folder.string() + ":" + old_path_.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    // Puts PATH back as it was, unsetting it if it had no value before.
    ~FakeSpooler() {
        if (old_path_) {
            ::setenv("PATH", old_path_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
    }

private:
    // Empty when PATH was unset before the test.
    std::optional<std::string> old_path_;
};

TEST_F(TextFilesTest, PrinterHandsTheJobToTheSpooler) {
    const fs::path received = root_ / "RECEIVED";
    // The script copies its standard input into RECEIVED. The shell characters in the first line
    // must arrive as plain text, so the job reaches lp as data, not as part of a command.
    FakeSpooler spooler(root_ / "bin", "cat > '" + received.string() + "'; echo request id is 1");
    Printer printer;
    printer.print_line("LINE ONE; rm -rf / `date` $HOME");
    printer.print_line("LINE TWO");
    printer.end_job();
    EXPECT_EQ(read_raw("RECEIVED"), "LINE ONE; rm -rf / `date` $HOME\r\nLINE TWO\r\n");
}

TEST_F(TextFilesTest, PrinterWhoseSpoolerFailsIsADeviceFault) {
    FakeSpooler spooler(root_ / "bin", "exit 1");
    Printer printer;
    // The script exits without reading, and the job is bigger than a pipe holds. end_job must
    // still report device fault.
    printer.print_line(std::string(200'000, 'X'));  // more than a pipe holds
    EXPECT_EQ(error_of([&] { printer.end_job(); }), error_numbers::device_fault);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Input bytes, the text sought, and whether it is found.
struct SkipCase {
    std::string bytes;
    std::string needle;
    bool found;
    long long line_ends;       // line_number() afterwards
    std::string next_line;     // the line read next ("" with at_end when none)
};

// The skip over the lines before a resumed position must leave the reader exactly where
// reading line by line would have left it, also where the search crosses its blocks.
TEST_F(TextFilesTest, SkipPastLineContainingLandsOnTheFollowingLine) {
    const std::string long_run(3'000'000, 'x');
    // Sizes near 1 << 20 (1,048,576 bytes) place a line end, or a needle split as NA and ME, just
    // around that mark. Matching is case-sensitive, so lowercase cave.inc is passed over. A needle
    // on a last line with no end leaves the reader at the end with line_number 0.
    const SkipCase cases[] = {
        {"A\r\nCAVE.INC\r\nNEXT\r\n", "CAVE.INC", true, 2, "NEXT"},
        {">REMAR uses CAVE.INC\nB\n", "CAVE.INC", true, 1, "B"},
        {"A\rB\rCAVE.INC\rC", "CAVE.INC", true, 3, "C"},
        {"A\r\nB\r\n", "CAVE.INC", false, 2, ""},
        {"cave.inc\r\nCAVE.INC\r\nX", "CAVE.INC", true, 2, "X"},
        {"LAST CAVE.INC", "CAVE.INC", true, 0, ""},
        {long_run + "\r\n" + long_run + "NAME\r\nAFTER", "NAME", true, 2, "AFTER"},
        {std::string(1 << 20, 'y') + "\r\nNA" + "ME\r\nZ", "NAME", true, 2, "Z"},
        {std::string((1 << 20) - 1, 'y') + "\r\nNAME\r\nZ", "NAME", true, 2, "Z"},
        {std::string((1 << 20) - 2, 'y') + "NAME\r\nZ", "NAME", true, 1, "Z"},
        {" ", "X", false, 0, ""},                    // a one-byte needle keeps no window
        {std::string(1 << 20, 'y') + "\r", "X", false, 1, ""},
    };
    for (const SkipCase& c : cases) {
        TextInput input = input_of(c.bytes);
        EXPECT_EQ(input.skip_past_line_containing(c.needle), c.found) << c.bytes.substr(0, 40);
        EXPECT_EQ(input.line_number(), c.line_ends) << c.bytes.substr(0, 40);
        if (c.next_line.empty())
            EXPECT_TRUE(input.at_end());
        else
            EXPECT_EQ(input.read_line(), c.next_line);
    }
}

TEST_F(TextFilesTest, SkipStartsFromWhereReadingStands) {
    TextInput input = input_of("NAME\r\nA\r\nNAME again\r\nB\r\n");
    EXPECT_EQ(input.read_line(), "NAME");
    EXPECT_TRUE(input.at_end() == false);  // a byte has been looked at
    EXPECT_TRUE(input.skip_past_line_containing("NAME"));
    EXPECT_EQ(input.line_number(), 3);
    EXPECT_EQ(input.read_line(), "B");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A pipe or device named as a text file is refused at once instead of blocking the
// program on the open or feeding it bytes without end.
TEST_F(TextFilesTest, OnlyPlainFilesAreTextFiles) {
    // 0600 gives the owner read and write. mkfifo must succeed for the refusal below to be tested.
    ASSERT_EQ(::mkfifo((root_ / "PIPE.ADV").c_str(), 0600), 0);
    EXPECT_EQ(error_of([&] { TextInput(files_, "A:PIPE.ADV"); }), error_numbers::path_file_access_error);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A line longer than what a reader keeps: its start kept, its length and place known, so
// that the rest can be read again from the file; the next line is read as usual.
TEST_F(TextFilesTest, KeepsTheStartOfALongLineAndKnowsWhereItStands) {
    // long_line is 300,101 bytes. With a limit of 100, only the 100 'a's are kept, while the
    // return value is the full length.
    const std::string long_line = std::string(100, 'a') + std::string(300000, 'b') + "c";
    TextInput input = input_of("first\r\n" + long_line + "\r\nnext\nend\x1a");
    std::string line;
    EXPECT_EQ(input.read_line(line, 1000), 5);
    EXPECT_EQ(input.read_line(line, 100), static_cast<long long>(long_line.size()));
    EXPECT_EQ(line, std::string(100, 'a'));
    // 7 is the byte just after "first\r\n", so the rest of the long line starts at byte 107.
    EXPECT_EQ(input.long_line_start(), 7);
    std::string rest(long_line.size() - 100, '\0');
    EXPECT_EQ(input.read_at(input.long_line_start() + 100, rest.data(), rest.size()), rest.size());
    EXPECT_EQ(rest, long_line.substr(100));
    EXPECT_EQ(input.line_number(), 2);
    EXPECT_EQ(input.read_line(line, 100), 4);
    EXPECT_EQ(line, "next");
    // 7 + 300,101 + 2 for CR LF + 5 for "next" and its LF gives 300,115.
    EXPECT_EQ(input.position(), static_cast<long long>(7 + long_line.size() + 2 + 5));
    EXPECT_EQ(input.read_line(line, 2), 3) << "the final Ctrl-Z is no part of the line";
    EXPECT_EQ(line, "en");
    EXPECT_TRUE(input.at_end());
}

// Pieces hold at most 3 bytes, and the flag is true only on the piece that reaches the line's end.
// The empty line gives one empty, ended piece. The unended "xy" is ended by the end of the file,
// which is also why line_number is 2.
TEST_F(TextFilesTest, ReadsALineInPiecesOfAnyLength) {
    TextInput input = input_of("abcdefg\r\n\r\nxy");
    std::string piece;
    std::vector<std::pair<std::string, bool>> pieces;
    while (!input.at_end()) {
        const bool ended = input.read_line_piece(piece, 3);
        pieces.emplace_back(piece, ended);
    }
    const std::vector<std::pair<std::string, bool>> expected = {
        {"abc", false}, {"def", false}, {"g", true}, {"", true}, {"xy", true}};
    EXPECT_EQ(pieces, expected);
    EXPECT_EQ(input.line_number(), 2);
    EXPECT_EQ(error_of([&] { input.read_line_piece(piece, 3); }), error_numbers::input_past_end);
}

TEST_F(TextFilesTest, ResumesAtALineReachedBefore) {
    TextInput input = input_of("one\r\ntwo\r\nthree\r\n");
    input.read_line();
    // 5 here, the byte after "one\r\n".
    const long long place = input.position();
    const long long line_number = input.line_number();
    input.read_line();
    input.read_line();
    input.resume_at_line(place, line_number);
    EXPECT_EQ(input.read_line(), "two");
    EXPECT_EQ(input.line_number(), 2);
    EXPECT_EQ(input.size_bytes(), 17);
}

// Number and text items longer than kept_item_length are cut to it. Reading still moves past the
// whole item, so the next item is "next".
TEST_F(TextFilesTest, ADataItemKeepsNoMoreThanItsLimitAndEndsWhereItEnds) {
    const std::string huge(kept_item_length + 5000, '7');
    TextInput input = input_of(huge + ",\"" + huge + "\",next\r\n");
    std::string text;
    input.read_number_item(&text);
    EXPECT_EQ(text.size(), kept_item_length);
    EXPECT_EQ(input.read_text_item().size(), kept_item_length);
    EXPECT_EQ(input.read_text_item(), "next");
}

TEST_F(TextFilesTest, AWriterNamesItsFileWhenTheDiskIsFull) {
    // Built straight on a descriptor with a name of its own. The line is held until close, and the
    // disk-full error carries that name in its file field.
    TextOutput output(Descriptor(::open("/dev/full", O_WRONLY | O_CLOEXEC)), "B:CAVE.SL1");
    try {
        output.write_line("a line held until the file is closed");
        output.close();
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.number, error_numbers::disk_full);
        EXPECT_EQ(error.file, "B:CAVE.SL1");
    }
}

}  // namespace
}  // namespace platform
