// Fixed-length record files addressed by record number.
#include "platform/files/record_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Drive B is mapped to the temporary folder, so "B:NAME" opens NAME inside folder_.
class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override { files_.map_drive('B', root_); }

    // Reads the file's bytes straight from the disk, without going through RecordFile, to show
    // what has really been written.
    std::string read_raw(const std::string& name) { return folder_.read(name); }
    template <class Action>
    static int error_of(Action action) {
        return test_support::error_number_of(action);
    }

    test_support::TempFolder folder_;
    // Members are set up in the order they are declared, so folder_ must come before root_, which
    // is built from its path.
    const fs::path root_ = folder_.path();
    DosFiles files_;
};

// Record numbers start at 1. Writing record 3 of length 6 makes the file 18 bytes; records 1 and 2
// read as NUL bytes, and a record past the end reads as NULs rather than failing.
TEST_F(RecordFileTest, WritingARecordExtendsTheFile) {
    RecordFile file(files_, "B:CAVE.SL4", 6);
    EXPECT_EQ(file.size_bytes(), 0u);
    file.write(3, "ABC");
    EXPECT_EQ(file.size_bytes(), 18u);
    EXPECT_EQ(file.read(3), "ABC   ");
    EXPECT_EQ(file.read(1), std::string(6, '\0'));
    EXPECT_EQ(file.read(9), std::string(6, '\0'));  // past the end
    file.write(1, "FIRST");
    file.close();
    // Record 1 is "FIRST" padded with one blank, record 2 is six NULs, and record 3 is "ABC"
    // padded with three blanks.
    EXPECT_EQ(read_raw("CAVE.SL4"), "FIRST "s + std::string(6, '\0') + "ABC   ");
}

// Longer text is cut to the record length and shorter text is padded with blanks; an empty write
// gives a full record of blanks.
TEST_F(RecordFileTest, RecordsAreCutOrFilledToTheirLength) {
    RecordFile file(files_, "B:WORDS.SL5", 5);
    file.write(1, "TOO LONG FOR IT");
    file.write(2, "");
    file.write(3, "EXACT");
    EXPECT_EQ(file.read(1), "TOO L");
    EXPECT_EQ(file.read(2), "     ");
    EXPECT_EQ(file.read(3), "EXACT");
    EXPECT_EQ(file.size_bytes(), 15u);
}

// Record numbers are floats rounded half to even: 2.5 → 2, 3.5 → 4, 1.5 → 2, 0.6 → 1. Only that
// one record is written, so the size is record × 2.
TEST_F(RecordFileTest, RecordNumbersRoundHalvesToEven) {
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {1.5f, 2}, {0.6f, 1}, {2.49f, 2}, {4.0f, 4}};
    for (const auto& [number, record] : cases) {
        RecordFile file(files_, "B:ROUND.DAT", 2);
        file.write(number, "XX");
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(file.read(static_cast<float>(n)) == "XX", n == record) << number << " record " << n;
        }
        EXPECT_EQ(file.size_bytes(), static_cast<std::uintmax_t>(record) * 2) << number;
        file.close();
        // Removing the file gives each case an empty file, so the size check sees only that case's
        // record.
        fs::remove(root_ / "ROUND.DAT");
    }
}

// 0.5 and 0.4 round to 0 and are refused like 0; negatives, very large values, infinity and NaN
// are refused too. None of these extend the file, so its size stays 0.
TEST_F(RecordFileTest, BadRecordNumbers) {
    RecordFile file(files_, "B:BAD.DAT", 4);
    const float cases[] = {0.0f, -1.0f, 0.5f, 0.4f, -0.5f, 16'777'217.0f * 2, 1e30f,
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float number : cases) {
        EXPECT_EQ(error_of([&] { file.write(number, "X"); }), error_numbers::bad_record_number) << number;
        EXPECT_EQ(error_of([&] { file.read(number); }), error_numbers::bad_record_number) << number;
    }
    EXPECT_EQ(file.size_bytes(), 0u);
}

TEST_F(RecordFileTest, ReopenedFileKeepsItsRecordsAndLaterWritesWin) {
    {
        RecordFile file(files_, "B:MSG.SL3", 4);
        file.write(1, "ONE");
        file.write(2, "TWO");
    }
    // A lower-case name opens the file written as MSG.SL3, which keeps its 8 bytes.
    RecordFile file(files_, "b:msg.sl3", 4);
    EXPECT_EQ(file.size_bytes(), 8u);
    file.write(2, "NEW");
    EXPECT_EQ(file.read(1), "ONE ");
    EXPECT_EQ(file.read(2), "NEW ");
}

// Move assignment closes SECOND.DAT with "TWO" in it and leaves `first` closed. Further writes
// through `second` and `third` then go to FIRST.DAT.
TEST_F(RecordFileTest, MovedFileStaysUsable) {
    RecordFile first(files_, "B:FIRST.DAT", 3);
    RecordFile second(files_, "B:SECOND.DAT", 3);
    second.write(1, "TWO");
    second = std::move(first);
    EXPECT_FALSE(first.is_open());
    EXPECT_EQ(second.record_length(), 3);
    second.write(1, "ONE");
    RecordFile third(std::move(second));
    EXPECT_EQ(third.read(1), "ONE");
    EXPECT_EQ(read_raw("SECOND.DAT"), "TWO");
}

// A directory under the name gives path_file_access_error; a missing folder in a path written with
// a backslash gives path_not_found.
TEST_F(RecordFileTest, OpeningAndWritingFailures) {
    fs::create_directories(root_ / "FOLDER.SL2");
    EXPECT_EQ(error_of([&] { RecordFile(files_, "B:FOLDER.SL2", 10); }), error_numbers::path_file_access_error);
    EXPECT_EQ(error_of([&] { RecordFile(files_, "B:NOSUCH\\CAVE.SL2", 10); }), error_numbers::path_not_found);
}

// Writes to /dev/full fail as if the disk were full. "E:FULL" reaches it with drive E mapped to
// /dev, the name being matched without regard to case.
TEST_F(RecordFileTest, WritingToAFullDiskIsError61) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    files_.map_drive('E', "/dev");
    RecordFile full(files_, "E:FULL", 10);
    EXPECT_EQ(error_of([&] { full.write(1, "X"); }), error_numbers::disk_full);
}

// Buffered files: records reach the disk at flush, close, destruction, or once a few MiB
// are held; whatever has been written reads back at once.
TEST_F(RecordFileTest, BufferedRecordsReadBackBeforeTheyReachTheDisk) {
    // In buffered mode nothing reaches the disk until the flush. size_bytes still counts the held
    // records, and unwritten gaps read as NULs.
    RecordFile file(files_, "B:CAVE.SL2", 4, RecordWrites::buffered);
    file.write(3, "C");
    file.write(1, "A");
    EXPECT_EQ(read_raw("CAVE.SL2"), "");
    EXPECT_EQ(file.size_bytes(), 12u);
    EXPECT_EQ(file.read(3), "C   ");
    EXPECT_EQ(file.read(2), std::string(4, '\0'));
    file.write(3, "LAST WINS");
    EXPECT_EQ(file.read(3), "LAST");
    file.flush();
    // The flush writes the held records in record order, with NULs in the gap at record 2.
    EXPECT_EQ(read_raw("CAVE.SL2"), "A   "s + std::string(4, '\0') + "LAST");
    EXPECT_EQ(file.read(3), "LAST");
    file.write(2, "B");
    file.close();
    EXPECT_EQ(read_raw("CAVE.SL2"), "A   B   LAST");
}

// The buffered file must end up byte for byte like the one written through, whatever order the
// records came in.
TEST_F(RecordFileTest, BufferedWritesInAnyOrderGiveTheSameFileAsWritesThrough) {
    // Runs that follow each other in the file, gaps, records written again, one out of order.
    const std::pair<float, std::string> writes[] = {{5, "E1"}, {6, "F1"}, {7, "G1"}, {2, "B1"}, {6, "F2"},
                                                    {9, "I1"}, {1, "A1"}, {5, "E2"}, {5, "E3"}, {8, "H1"}};
    {
        RecordFile through(files_, "B:THROUGH.DAT", 3);
        RecordFile buffered(files_, "B:BUFFERED.DAT", 3, RecordWrites::buffered);
        for (const auto& [number, bytes] : writes) {
            through.write(number, bytes);
            buffered.write(number, bytes);
        }
    }  // the buffered file is written when it goes
    EXPECT_EQ(read_raw("BUFFERED.DAT"), read_raw("THROUGH.DAT"));
    // Record 5 starts at byte 4 × 3 = 12 and holds E3, the last of its three writes.
    EXPECT_EQ(read_raw("BUFFERED.DAT").substr(12, 3), "E3 ");
}

// A buffered file opened over an existing one replaces only the records written to it, and its
// size counts the 8 bytes already there.
TEST_F(RecordFileTest, BufferedFileOverAnEarlierOneKeepsTheRecordsNotWritten) {
    {
        RecordFile file(files_, "B:MSG.SL3", 2);
        for (int n = 1; n <= 4; ++n) file.write(static_cast<float>(n), "OL");
    }
    RecordFile file(files_, "B:MSG.SL3", 2, RecordWrites::buffered);
    file.write(2, "NE");
    EXPECT_EQ(file.size_bytes(), 8u);
    EXPECT_EQ(file.read(1), "OL");
    EXPECT_EQ(file.read(2), "NE");
    file.close();
    EXPECT_EQ(read_raw("MSG.SL3"), "OLNEOLOL");
}

// 20,000 records of 1,000 bytes are 20 MB. The file on disk must have grown before close, which
// shows that held records are flushed part of the way through.
TEST_F(RecordFileTest, ManyBufferedRecordsReachTheDiskBeforeTheEnd) {
    // More than the buffer holds: part of them must be on the disk while writing goes on.
    constexpr int length = 1000;
    constexpr int count = 20'000;
    RecordFile file(files_, "B:BIG.SL2", length, RecordWrites::buffered);
    for (int n = 1; n <= count; ++n) file.write(static_cast<float>(n), std::to_string(n));
    EXPECT_GT(fs::file_size(root_ / "BIG.SL2"), 0u);
    EXPECT_EQ(file.size_bytes(), std::uintmax_t{count} * length);
    file.close();
    const std::string raw = read_raw("BIG.SL2");
    ASSERT_EQ(raw.size(), std::size_t{count} * length);
    for (int n : {1, 2, 1000, 12'345, count}) {
        const std::string expected = std::to_string(n);
        // Each record starts with its number and is padded with blanks, so the number followed by
        // a blank is at the record's start.
        EXPECT_EQ(raw.substr(static_cast<std::size_t>(n - 1) * length, expected.size() + 1), expected + " ") << n;
    }
}

// The first flush reports disk_full. The second reports nothing, because the held records were
// dropped. close reports the error but still closes, so a later write gives bad_file_number.
TEST_F(RecordFileTest, BufferedFileReportsAFullDiskWhenItFlushesAndOnlyThere) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    files_.map_drive('E', "/dev");
    {
        RecordFile full(files_, "E:FULL", 10, RecordWrites::buffered);
        full.write(1, "X");  // held, no failure yet
        EXPECT_EQ(error_of([&] { full.flush(); }), error_numbers::disk_full);
        EXPECT_EQ(error_of([&] { full.flush(); }), 0) << "the records that did not fit are given up";
        full.write(2, "Y");
        EXPECT_EQ(error_of([&] { full.close(); }), error_numbers::disk_full);
        EXPECT_FALSE(full.is_open());
        EXPECT_EQ(error_of([&] { full.write(1, "X"); }), error_numbers::bad_file_number);
    }
    // The destructor meets the same full disk here; the test passes only if it does not throw.
    RecordFile dropped(files_, "E:FULL", 10, RecordWrites::buffered);
    dropped.write(1, "X");  // going out of scope with it held fails quietly
}

// Move assignment first writes and closes the held "TWO" to SECOND.DAT. The held "ONE" moves with
// the object and reaches FIRST.DAT when `third` closes.
TEST_F(RecordFileTest, MovedBufferedFileTakesItsRecordsAlong) {
    RecordFile first(files_, "B:FIRST.DAT", 3, RecordWrites::buffered);
    first.write(1, "ONE");
    RecordFile second(files_, "B:SECOND.DAT", 3, RecordWrites::buffered);
    second.write(1, "TWO");
    second = std::move(first);  // SECOND.DAT is written and closed
    EXPECT_EQ(read_raw("SECOND.DAT"), "TWO");
    EXPECT_EQ(second.read(1), "ONE");
    RecordFile third(std::move(second));
    third.close();
    EXPECT_EQ(read_raw("FIRST.DAT"), "ONE");
}

}  // namespace
}  // namespace platform
