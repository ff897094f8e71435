// A text file that appears whole or not at all.
#include "platform/files/whole_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Maps DOS drive A to a fresh temporary folder, so "A:CAVE.SL6" names a file inside that folder.
class WholeTextFileTest : public ::testing::Test {
protected:
    WholeTextFileTest() { files.map_drive('A', folder.path()); }
    test_support::TempFolder folder;
    platform::DosFiles files;
};

// Writes go to CAVE.SL6.partial, and the old file keeps "earlier" even after finish. Only
// put_in_place replaces it, leaving no partial file behind. write_line ends each line with CR LF,
// while write adds nothing, so "half " and "line" join.
TEST_F(WholeTextFileTest, AppearsUnderItsNameOnlyWhenPutInPlace) {
    folder.write("CAVE.SL6", "earlier");
    platform::WholeTextFile file(files, "A:CAVE.SL6");
    file.write_line("12");
    file.write("half ");
    file.write_line("line");
    file.finish();
    EXPECT_EQ(folder.read("CAVE.SL6"), "earlier");
    file.put_in_place();
    EXPECT_EQ(folder.read("CAVE.SL6"), "12\r\nhalf line\r\n");
    EXPECT_FALSE(folder.exists("CAVE.SL6.partial"));
    EXPECT_FALSE(file.is_pending());
}

// Destroying the object without put_in_place removes the partial file and creates nothing under
// the real name. discard removes it at once.
TEST_F(WholeTextFileTest, LeavesNothingWhenItGoesUnfinished) {
    {
        platform::WholeTextFile file(files, "A:CAVE.SL6");
        file.write_line("12");
        EXPECT_TRUE(folder.exists("CAVE.SL6.partial"));
    }
    EXPECT_FALSE(folder.exists("CAVE.SL6.partial"));
    EXPECT_FALSE(folder.exists("CAVE.SL6"));
    platform::WholeTextFile discarded(files, "A:CAVE.SL6");
    discarded.discard();
    EXPECT_FALSE(folder.exists("CAVE.SL6.partial"));
}

// When a link already sits at the partial name, the constructor fails with path_file_access_error,
// and the link's target keeps its contents.
TEST_F(WholeTextFileTest, IsNeverWrittenThroughALink) {
    test_support::TempFolder elsewhere;
    elsewhere.write("TARGET", "precious");
    fs::create_symlink(elsewhere.path() / "TARGET", folder.path() / "CAVE.SL6.partial");
    EXPECT_EQ(test_support::error_number_of([&] { platform::WholeTextFile(files, "A:CAVE.SL6"); }),
              platform::error_numbers::path_file_access_error);
    EXPECT_EQ(elsewhere.read("TARGET"), "precious");
}

}  // namespace
