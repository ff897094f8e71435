#include "compiler/game_file_set.h"

#include <gtest/gtest.h>

#include "compiler_test_support.h"
#include "platform/run_time_error.h"

using namespace compiler_tests;

namespace {

class GameFileSetTest : public ::testing::Test {
protected:
    GameFileSetTest() {
        for (char drive = platform::first_drive; drive <= platform::last_drive; ++drive)
            files.map_drive(drive, folder.path());
    }
    TempFolder folder;
    platform::DosFiles files;
    sloom::GameFileSet set;
};

}  // namespace

TEST_F(GameFileSetTest, OpeningCreatesTheCommandAndRecordFilesNamedByDriveAndBaseName) {
    EXPECT_EQ(set.open(files, "B:", "CAVE"), 0);
    EXPECT_TRUE(set.is_open());
    for (const char* name : {"CAVE.SL1", "CAVE.SL2", "CAVE.SL3", "CAVE.SL4", "CAVE.SL5"})
        EXPECT_TRUE(folder.exists(name)) << name;
    EXPECT_FALSE(folder.exists("CAVE.SL6"));
    set.close();
    EXPECT_FALSE(set.is_open());
}

TEST_F(GameFileSetTest, AnEarlierSetWithACommandFileIsDeletedWhole) {
    for (const char* name : {"CAVE.SL1", "CAVE.SL3", "CAVE.SL6", "CAVE.SL9", "CAVE.SL5"}) folder.write(name, "old");
    folder.write("CAVE.ADV", "source");
    folder.write("OTHER.SL1", "other");
    set.open(files, "A:", "CAVE");
    EXPECT_FALSE(folder.exists("CAVE.SL6"));
    EXPECT_FALSE(folder.exists("CAVE.SL9"));
    EXPECT_EQ(folder.read("CAVE.SL3"), "") << "created afresh";
    EXPECT_EQ(folder.read("CAVE.ADV"), "source");
    EXPECT_EQ(folder.read("OTHER.SL1"), "other");
}

TEST_F(GameFileSetTest, WithoutAnEarlierCommandFileNothingIsDeletedAndWordsCountOn) {
    folder.write("CAVE.SL5", std::string(80 * 3, 'w'));
    folder.write("CAVE.SL6", "old header");
    folder.write("CAVE.SL2", "old locations");
    EXPECT_EQ(set.open(files, "A:", "CAVE"), 3);
    EXPECT_EQ(folder.read("CAVE.SL6"), "old header");
    EXPECT_EQ(folder.read("CAVE.SL2"), "old locations");
}

TEST_F(GameFileSetTest, CommandLinesArePlainOrInTheNumberForm) {
    set.open(files, "A:", "CAVE");
    set.append_command_number(501);
    set.append_command_number(0.5f);
    set.append_command_text("542");
    set.append_command_text(" 12");
    set.close();
    EXPECT_EQ(folder.read("CAVE.SL1"), " 501 \r\n .5 \r\n542\r\n 12\r\n");
}

TEST_F(GameFileSetTest, RecordsAreCutOrFilledWithPlainBlanks) {
    set.open(files, "A:", "CAVE");
    set.write_location(2, "12", std::string(25, 'n'), "text");
    set.write_message(1, std::string(400, 'm'));
    set.write_object(3, "12345", "lamp");
    set.write_word(1, {"north", "", "n", ""});
    set.close();

    const std::string locations = folder.read("CAVE.SL2");
    ASSERT_EQ(locations.size(), 2u * 1465);
    EXPECT_EQ(locations.substr(1465, 5), "12   ");
    EXPECT_EQ(locations.substr(1465 + 5, 20), std::string(20, 'n'));
    EXPECT_EQ(locations.substr(1465 + 25, 4), "text");
    EXPECT_EQ(locations.substr(1465 + 29), std::string(1436, ' '));

    EXPECT_EQ(folder.read("CAVE.SL3"), std::string(400, 'm'));

    const std::string objects = folder.read("CAVE.SL4");
    ASSERT_EQ(objects.size(), 3u * 24);
    EXPECT_EQ(objects.substr(48), "1234lamp" + std::string(16, ' '));

    EXPECT_EQ(folder.read("CAVE.SL5"), "north" + std::string(15, ' ') + std::string(20, ' ') + "n" +
                                           std::string(19, ' ') + std::string(20, ' '));
}

TEST_F(GameFileSetTest, ARecordNumberOfZeroOrBelowIsABadRecordNumber) {
    set.open(files, "A:", "CAVE");
    for (float number : {0.0f, -1.0f, 0.5f}) {
        try {
            set.write_object(number, "1", "x");
            FAIL() << number;
        } catch (const platform::RunTimeError& error) {
            EXPECT_EQ(error.number, platform::error_numbers::bad_record_number);
        }
    }
}

TEST_F(GameFileSetTest, TheHeaderFileHoldsTheFourLinesGiven) {
    set.open(files, "C:", "CAVE");
    set.write_header({"12", "-*--@!*(", " ", "N"});
    EXPECT_EQ(folder.read("CAVE.SL6"), "12\r\n-*--@!*(\r\n \r\nN\r\n");
}

TEST_F(GameFileSetTest, ASharedMessageFileReplacesTheGamesOwn) {
    folder.write("COMMON.SL3", std::string(400, 'a'));
    set.open(files, "A:", "CAVE");
    set.write_message(1, "lost");
    set.use_shared_message_file("COMMON");
    set.write_message(2, "kept");
    set.close();
    EXPECT_FALSE(folder.exists("CAVE.SL3"));
    const std::string shared = folder.read("COMMON.SL3");
    EXPECT_EQ(shared.substr(0, 400), std::string(400, 'a'));
    EXPECT_EQ(shared.substr(400, 4), "kept");
}

TEST_F(GameFileSetTest, ASecondSharedMessageFileFailsForTheGamesOwnIsGone) {
    set.open(files, "A:", "CAVE");
    set.use_shared_message_file("COMMON");
    try {
        set.use_shared_message_file("OTHER");
        FAIL();
    } catch (const platform::RunTimeError& error) {
        EXPECT_EQ(error.number, platform::error_numbers::file_not_found);
    }
}
