// Record files opened only to be read.
#include "platform/files/record_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Drive B is mapped to the temporary folder, so "B:NAME" names a file inside it.
class RecordInputTest : public ::testing::Test {
protected:
    void SetUp() override { files_.map_drive('B', folder_.path()); }
    test_support::TempFolder folder_;
    DosFiles files_;
};

// Ten bytes in records of 4 count as 2 whole records. Reading record 3 still gives its two bytes,
// while record numbers that are zero, negative, or past the end give an empty string.
TEST_F(RecordInputTest, RecordsAreReadByNumberAndAShortLastOneIsNotCounted) {
    folder_.write("WORDS.SL5", "aaaabbbbcc");
    const RecordInput input(files_, "B:words.sl5", 4);
    EXPECT_EQ(input.record_count(), 2);
    EXPECT_EQ(input.read(1), "aaaa");
    EXPECT_EQ(input.read(2), "bbbb");
    EXPECT_EQ(input.read(3), "cc") << "the file ends inside it";
    EXPECT_EQ(input.read(4), "");
    // Reading from record 1 with a second argument of 3 gives the records joined, stopping at the
    // end of the file.
    EXPECT_EQ(input.read(1, 3), "aaaabbbbcc");
    EXPECT_EQ(input.read(0), "");
    EXPECT_EQ(input.read(-5), "");
    EXPECT_EQ(input.read(1LL << 40), "") << "far past the end, and no offset formed";
}

// A missing file is an error and is not created; a directory under the name gives
// path_file_access_error.
TEST_F(RecordInputTest, NothingIsCreatedOrWritten) {
    EXPECT_EQ(test_support::error_number_of([&] { RecordInput(files_, "B:MISSING.SL2", 1465); }),
              error_numbers::file_not_found);
    EXPECT_FALSE(folder_.exists("MISSING.SL2"));
    std::filesystem::create_directory(folder_.path() / "FOLDER.SL2");
    EXPECT_EQ(test_support::error_number_of([&] { RecordInput(files_, "B:FOLDER.SL2", 1465); }),
              error_numbers::path_file_access_error);
}

// The error's `file` holds the name exactly as it was given.
TEST_F(RecordInputTest, AFailureNamesTheFile) {
    try {
        RecordInput(files_, "B:MISSING.SL2", 1465);
        FAIL() << "a missing file was opened";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.file, "B:MISSING.SL2");
    }
}

// A default-constructed input is closed; it counts no records and reads empty.
TEST_F(RecordInputTest, AClosedInputReadsNothing) {
    const RecordInput input;
    EXPECT_FALSE(input.is_open());
    EXPECT_EQ(input.record_count(), 0);
    EXPECT_EQ(input.read(1), "");
}

}  // namespace
}  // namespace platform
