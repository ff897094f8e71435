/*
 * Tests read_object, which reads an object number, a start location and a description, on separate
 * lines or on one line split by commas. It writes a 24-byte record at that number in CAVE.SL4: the
 * start as written, cut or padded to four characters, and then the description padded to 20, both
 * lowered. Each object read adds one to objects_count and updates the count shown on screen row 3.
 * A bad start or a description over 20 characters is shown as a message, while bad object numbers
 * and a source that ends too soon surface as run-time errors.
 */
#include <gtest/gtest.h>

#include "sections_fixture.h"

namespace sloom::test {
namespace {

using Object = SectionsTest;

constexpr std::size_t object_record = 24;

// The start keeps at most four characters, so 12345 is stored as 1234.
std::string object(const std::string& start, const std::string& description) {
    return lowered(start.substr(0, 4)) + blanks(4 - std::min<std::size_t>(start.size(), 4)) + stored(description, 20);
}

// substr(64, 13) covers columns 65 to 77 of row 3, where the count is right-aligned in four
// places.
TEST_F(Object, NumberStartAndDescription) {
    open("3\n12\nBRASS LAMP\n");
    read_object(*state);
    EXPECT_EQ(file("CAVE.SL4").size(), 3 * object_record);
    EXPECT_EQ(record("CAVE.SL4", object_record, 3), lowered("12") + blanks(2) + lowered("BRASS LAMP" + blanks(10)));
    EXPECT_EQ(compilation().objects_count, 1);
    EXPECT_EQ(compilation().source_line_count.value(), 3);
    EXPECT_EQ(screen_row(3).substr(64, 13), "OBJECTS:    1");
}

// The start is kept as text rather than as a number: 3rd and the leading zero of 07 survive, empty
// lines are skipped and blanks are trimmed.
TEST_F(Object, StartLocationsAreKeptAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"1\n-1\nROPE\n", "-1"},
        {"1\n12345\nROPE\n", "12345"},
        {"1\n3rd\nROPE\n", "3rd"},
        {"1,07,ROPE\n", "07"},
        {"1\n\n  4  \nROPE\n", "4"},
    };
    for (auto [block, start] : cases) {
        fresh();
        open(block);
        read_object(*state);
        EXPECT_EQ(file("CAVE.SL4"), object(start, "ROPE")) << block;
    }
}

TEST_F(Object, ItemsMayShareALine) {
    open("7,12,BRASS LAMP\n");
    read_object(*state);
    EXPECT_EQ(record("CAVE.SL4", object_record, 7), object("12", "BRASS LAMP"));
}

TEST_F(Object, ADescriptionOfTwentyCharactersFits) {
    open("1\n2\nABCDEFGHIJKLMNOPQRST\n");
    read_object(*state);
    EXPECT_EQ(file("CAVE.SL4"), lowered("2") + blanks(3) + lowered("ABCDEFGHIJKLMNOPQRST"));
}

// Record 1 is written twice, so the second overwrites the first, yet both reads are counted.
TEST_F(Object, TheLaterObjectOfANumberWinsAndBothAreCounted) {
    open("1\n2\nFIRST\n1\n3\nSECOND\n");
    read_object(*state);
    read_object(*state);
    EXPECT_EQ(file("CAVE.SL4"), object("3", "SECOND"));
    EXPECT_EQ(compilation().objects_count, 2);
    EXPECT_EQ(screen_row(3).substr(64, 13), "OBJECTS:    2");
}

// Both 0 and a word are refused. Escape beeps before Enter is taken, and the count stays 0.
TEST_F(Object, ABadStartLocationIsReported) {
    for (const char* block : {"1\n0\nROPE\n", "1\nKITCHEN\nROPE\n"}) {
        fresh();
        open(block, "{ESC}{ENTER}");
        expect_abandoned(read_object);
        expect_lines_shown({".ADV FILE >OBJEC ERROR!!!!", "CHANCES ARE AN OBJECT STARTING LOCATION IS BAD.",
                            "Press ENTER to restart STORYLOOM."});
        EXPECT_EQ(beeps(), 2);
        EXPECT_EQ(file("CAVE.SL4"), "");
        EXPECT_EQ(compilation().objects_count, 0);
    }
}

// The number and start lines are counted but the description line is not, and no record is
// written.
TEST_F(Object, ALongDescriptionIsReportedBeforeItIsCounted) {
    open("1\n2\nABCDEFGHIJKLMNOPQRSTU\n", "{ENTER}");
    expect_abandoned(read_object);
    expect_lines_shown({"OBJECT ABCDEFGHIJKLMNOPQRSTU DESCRIPTION IS TOO LONG.", "Press ENTER to restart STORYLOOM."});
    EXPECT_EQ(compilation().source_line_count.value(), 2);
    EXPECT_EQ(file("CAVE.SL4"), "");
}

// 0.5 is refused like 0 and -4. A missing start or description line runs past the end of the
// source.
TEST_F(Object, FailuresLeftToTheErrorScreen) {
    const std::pair<const char*, int> cases[] = {
        {"0\n2\nROPE\n", platform::error_numbers::bad_record_number},
        {"0.5\n2\nROPE\n", platform::error_numbers::bad_record_number},
        {"-4\n2\nROPE\n", platform::error_numbers::bad_record_number},
        {"1\n2\n", platform::error_numbers::input_past_end},
        {"1\n", platform::error_numbers::input_past_end},
    };
    for (auto [block, number] : cases) {
        fresh();
        open(block);
        EXPECT_EQ(run_time_error_of(read_object), number) << block;
    }
}

// The zero number is refused only at the write, after its three lines are read and counted.
TEST_F(Object, ObjectZeroFailsOnlyOnceAllItemsAreRead) {
    open("0\n2\nROPE\n");
    EXPECT_EQ(run_time_error_of(read_object), platform::error_numbers::bad_record_number);
    EXPECT_EQ(compilation().source_line_count.value(), 3);
    EXPECT_EQ(file("CAVE.SL4"), "");
}

}  // namespace
}  // namespace sloom::test
