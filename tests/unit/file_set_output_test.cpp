// A set of files put in place together: nothing of a new set shows before it is whole,
// an earlier set stays whole when the new one fails, and no link is written through.
#include "platform/files/file_set_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/binary_files.h"
#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace en = error_numbers;
using test_support::error_number_of;

// Each test gets a fresh temporary folder mapped as drive A, so names such as "A:PIC.GR1" reach
// files in that folder.
class FileSetOutputTest : public ::testing::Test {
protected:
    FileSetOutputTest() { files_.map_drive('A', folder_.path()); }

    // Looks only at the top level of the folder for any name ending in FileSetOutput's partial
    // suffix, to show that no temporary file is left behind.
    bool leaves_partial_files() const {
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            if (entry.path().filename().string().ends_with(FileSetOutput::partial_suffix)) return true;
        return false;
    }

    test_support::TempFolder folder_;
    DosFiles files_;
};

// The lower-case "A:pic.gr2" lands on the existing PIC.GR2, so names match without regard to case.
// Before put_in_place, neither the new file nor the earlier file's new contents show.
TEST_F(FileSetOutputTest, FilesAppearOnlyWhenAllArePutInPlace) {
    folder_.write("PIC.GR2", "earlier");
    {
        FileSetOutput set(files_);
        set.add("A:PIC.GR1", "one");
        set.add("A:pic.gr2", "two");
        EXPECT_FALSE(folder_.exists("PIC.GR1"));
        EXPECT_EQ(folder_.read("PIC.GR2"), "earlier");
        set.put_in_place();
    }
    EXPECT_EQ(folder_.read("PIC.GR1"), "one");
    EXPECT_EQ(folder_.read("PIC.GR2"), "two") << "an earlier file is replaced under its own name";
    EXPECT_FALSE(leaves_partial_files());
}

TEST_F(FileSetOutputTest, ASetThatFailsLeavesTheEarlierOneWhole) {
    folder_.write("PIC.GR1", "earlier one");
    folder_.write("PIC.GR2", "earlier two");
    // A folder standing at PIC.GR2's temporary name makes the second add fail. The checks after
    // the block show that the first add's temporary file is gone once the unfinished set is
    // destroyed, and that both earlier files are unchanged.
    fs::create_directory(folder_.path() / "PIC.GR2.partial");
    {
        FileSetOutput set(files_);
        set.add("A:PIC.GR1", "one");
        EXPECT_EQ(error_number_of([&] { set.add("A:PIC.GR2", "two"); }), en::path_file_access_error);
    }
    EXPECT_EQ(folder_.read("PIC.GR1"), "earlier one");
    EXPECT_EQ(folder_.read("PIC.GR2"), "earlier two");
    EXPECT_FALSE(folder_.exists("PIC.GR1.partial"));
}

TEST_F(FileSetOutputTest, NothingIsReplacedWhenOneEarlierFileMayNotBe) {
    folder_.write("OUTSIDE", "not ours");
    folder_.write("PIC.GR1", "earlier one");
    fs::create_symlink(folder_.path() / "OUTSIDE", folder_.path() / "PIC.GR2");
    fs::create_directory(folder_.path() / "PIC.GR3");
    // A link or a folder at a target name passes add and is refused only at put_in_place. Even so,
    // PIC.GR1, which came first in the set, is not replaced.
    for (const char* refused : {"A:PIC.GR2", "A:PIC.GR3"}) {
        FileSetOutput set(files_);
        set.add("A:PIC.GR1", "one");
        set.add(refused, "two");
        EXPECT_EQ(error_number_of([&] { set.put_in_place(); }), en::path_file_access_error) << refused;
    }
    EXPECT_EQ(folder_.read("PIC.GR1"), "earlier one");
    EXPECT_EQ(folder_.read("OUTSIDE"), "not ours");
    EXPECT_TRUE(fs::is_symlink(folder_.path() / "PIC.GR2"));
    EXPECT_FALSE(leaves_partial_files());
}

TEST_F(FileSetOutputTest, ATemporaryNameThatIsALinkIsNeverWrittenThrough) {
    folder_.write("OUTSIDE", "not ours");
    // Here the link stands at the temporary name itself, so add fails at once and the file the
    // link points to keeps its contents.
    fs::create_symlink(folder_.path() / "OUTSIDE", folder_.path() / "PIC.GR1.partial");
    FileSetOutput set(files_);
    EXPECT_EQ(error_number_of([&] { set.add("A:PIC.GR1", "one"); }), en::path_file_access_error);
    EXPECT_EQ(folder_.read("OUTSIDE"), "not ours");
}

TEST_F(FileSetOutputTest, BadNamesAndMissingFoldersAreRunTimeErrors) {
    FileSetOutput set(files_);
    // A wildcard character in the name gives bad_file_name, and a folder that does not exist gives
    // path_not_found.
    EXPECT_EQ(error_number_of([&] { set.add("A:CA?E.GR1", "x"); }), en::bad_file_name);
    EXPECT_EQ(error_number_of([&] { set.add("A:NO/CAVE.GR1", "x"); }), en::path_not_found);
}

TEST_F(FileSetOutputTest, ReadingAFileStartTakesNoMoreThanTheLimit) {
    // The length 6 keeps the embedded zero byte, and every byte comes back as stored. A limit of 3
    // stops just after the line end, the name matches without regard to case, and a missing file
    // gives file_not_found.
    folder_.write("BYTES", std::string("a\r\n\x1A\0b", 6));
    EXPECT_EQ(read_file_start(files_, "A:BYTES", 100), std::string("a\r\n\x1A\0b", 6));
    EXPECT_EQ(read_file_start(files_, "A:bytes", 3), "a\r\n");
    EXPECT_EQ(error_number_of([&] { read_file_start(files_, "A:NONE", 3); }), en::file_not_found);
}

}  // namespace
}  // namespace platform
