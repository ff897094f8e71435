/*
 * Tests sloom::GameFileSet against real files in a TempFolder. The fixture maps every DOS drive to
 * that one folder, so "A:", "B:" and "C:" all name the same files. Covered are open clearing an
 * earlier set, the lock held on a set until it is closed, the forms of command lines, and
 * fixed-length records cut or padded with blanks. Also covered are the header file written under a
 * ".partial" name and moved into place, shared message files, and refusal to write through
 * symbolic links.
 */
#include "compiler/game_file_set.h"

#include <gtest/gtest.h>

#include "compiler_test_support.h"
#include "platform/run_time_error.h"

using namespace compiler_tests;
using test_support::error_number_of;

namespace {

class GameFileSetTest : public ::testing::Test {
protected:
    GameFileSetTest() {
        // Every drive leads to the same folder, so the tests can use any drive letter and still
        // find the files there.
        for (char drive = platform::first_drive; drive <= platform::last_drive; ++drive)
            files.map_drive(drive, folder.path());
    }
    TempFolder folder;
    platform::DosFiles files;
    sloom::GameFileSet set;
};

}  // namespace

TEST_F(GameFileSetTest, OpeningCreatesTheCommandAndRecordFilesNamedByDriveAndBaseName) {
    // open returns 0 when there is no earlier word file, and the number of old words when one
    // exists (see the 240-byte case below).
    EXPECT_EQ(set.open(files, "B:", "CAVE"), 0);
    EXPECT_TRUE(set.is_open());
    for (const char* name : {"CAVE.SL1", "CAVE.SL2", "CAVE.SL3", "CAVE.SL4", "CAVE.SL5"})
        EXPECT_TRUE(folder.exists(name)) << name;
    // The header file is not made by open; it appears only through finish_header and
    // put_header_in_place.
    EXPECT_FALSE(folder.exists("CAVE.SL6"));
    set.close();
    EXPECT_FALSE(set.is_open());
}

TEST_F(GameFileSetTest, AnEarlierSetWithACommandFileLosesItsSixFilesAndNothingElse) {
    // An earlier CAVE.SL1 marks an earlier set, which is what makes open remove that set's files.
    for (const char* name : {"CAVE.SL1", "CAVE.SL3", "CAVE.SL6", "CAVE.SL5"}) folder.write(name, "old");
    // Files that merely share the name: another program's, an editor's backup.
    for (const char* name : {"CAVE.SL9", "CAVE.SLN", "cave.sl~", "CAVE.SL6.BAK"}) folder.write(name, "kept");
    folder.write("CAVE.ADV", "source");
    folder.write("OTHER.SL1", "other");
    set.open(files, "A:", "CAVE");
    EXPECT_FALSE(folder.exists("CAVE.SL6"));
    EXPECT_EQ(folder.read("CAVE.SL1"), "") << "emptied";
    // CAVE.SL3 was among the old files, yet it comes back empty.
    EXPECT_EQ(folder.read("CAVE.SL3"), "") << "created afresh";
    for (const char* name : {"CAVE.SL9", "CAVE.SLN", "cave.sl~", "CAVE.SL6.BAK"})
        EXPECT_EQ(folder.read(name), "kept") << name;
    EXPECT_EQ(folder.read("CAVE.ADV"), "source");
    EXPECT_EQ(folder.read("OTHER.SL1"), "other");
}

TEST_F(GameFileSetTest, AnEarlierCommandFileThatMayNotBeWrittenGoesWithItsSet) {
    folder.write("CAVE.SL1", "old");
    // A read-only CAVE.SL1 is still replaced: after close it holds only the new line.
    fs::permissions(folder.path() / "CAVE.SL1", fs::perms::owner_read);
    set.open(files, "A:", "CAVE");
    set.append_command_text("new");
    set.close();
    EXPECT_EQ(folder.read("CAVE.SL1"), "new\r\n");
}

TEST_F(GameFileSetTest, ASecondCompilationOfTheSameSetStopsBeforeTouchingIt) {
    set.open(files, "A:", "CAVE");
    set.write_message(1, "first");
    // Flushing puts the message into CAVE.SL3, so the later check can tell that the refused open
    // deleted nothing.
    set.flush_records();
    sloom::GameFileSet second;
    EXPECT_EQ(error_number_of([&] { second.open(files, "A:", "CAVE"); }), platform::error_numbers::file_already_open);
    EXPECT_EQ(folder.read("CAVE.SL3").substr(0, 5), "first") << "nothing deleted";
    // Another set in the same folder is no obstacle, and the lock goes with the set.
    sloom::GameFileSet other;
    EXPECT_EQ(error_number_of([&] { other.open(files, "A:", "OTHER"); }), 0);
    set.finish_header(" ", 'N');
    set.put_header_in_place();
    // Putting the header in place does not release the lock; only close does, as the next open
    // shows.
    EXPECT_EQ(error_number_of([&] { second.open(files, "A:", "CAVE"); }), platform::error_numbers::file_already_open)
        << "held until the set is closed";
    set.close();
    EXPECT_EQ(error_number_of([&] { second.open(files, "A:", "CAVE"); }), 0);
}

TEST_F(GameFileSetTest, TheLockedSetNamesItsCommandFileInTheError) {
    set.open(files, "B:", "CAVE");
    sloom::GameFileSet second;
    try {
        second.open(files, "B:", "CAVE");
        FAIL();
    } catch (const platform::RunTimeError& error) {
        // The error names the command file, with its drive, of the set that is locked.
        EXPECT_EQ(error.file, "B:CAVE.SL1");
    }
}

TEST_F(GameFileSetTest, WithoutAnEarlierCommandFileNothingIsDeletedAndWordsCountOn) {
    // Word records are 80 bytes (four 20-byte fields, as the record test shows), so 240 bytes are
    // 3 words and open returns 3.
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
    // A number gets a blank before it and after it: 501 becomes " 501 " and 0.5 becomes " .5 ".
    // Text goes out as given, leading blank included.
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
    // A location record is 1465 bytes, and writing record 2 makes the file two records long.
    ASSERT_EQ(locations.size(), 2u * 1465);
    // The record layout is a 5-byte field, a 20-byte field (the 25 n's are cut to 20), the text,
    // then blanks to 1465: 1465 − 29 = 1436.
    EXPECT_EQ(locations.substr(1465, 5), "12   ");
    EXPECT_EQ(locations.substr(1465 + 5, 20), std::string(20, 'n'));
    EXPECT_EQ(locations.substr(1465 + 25, 4), "text");
    EXPECT_EQ(locations.substr(1465 + 29), std::string(1436, ' '));

    // A message record is 400 bytes, so 400 m's fill record 1 exactly.
    EXPECT_EQ(folder.read("CAVE.SL3"), std::string(400, 'm'));

    const std::string objects = folder.read("CAVE.SL4");
    ASSERT_EQ(objects.size(), 3u * 24);
    // Object records are 24 bytes. "12345" is cut to 4 and "lamp" padded to 20, and record 3
    // starts at 48.
    EXPECT_EQ(objects.substr(48), "1234lamp" + std::string(16, ' '));

    EXPECT_EQ(folder.read("CAVE.SL5"), "north" + std::string(15, ' ') + std::string(20, ' ') + "n" +
                                           std::string(19, ' ') + std::string(20, ' '));
}

TEST_F(GameFileSetTest, ARecordNumberOfZeroOrBelowIsABadRecordNumber) {
    set.open(files, "A:", "CAVE");
    // 0.5 is refused as well, along with 0 and -1.
    for (float number : {0.0f, -1.0f, 0.5f}) {
        try {
            set.write_object(number, "1", "x");
            FAIL() << number;
        } catch (const platform::RunTimeError& error) {
            EXPECT_EQ(error.number, platform::error_numbers::bad_record_number);
        }
    }
}

TEST_F(GameFileSetTest, TheHeaderFileHoldsTheDefaultsWhenNothingWasSet) {
    set.open(files, "C:", "CAVE");
    set.finish_header(" ", 'N');
    set.put_header_in_place();
    EXPECT_EQ(folder.read("CAVE.SL6"), "12\r\n-*--@!*(\r\n \r\nN\r\n");
}

TEST_F(GameFileSetTest, TheLastSerialNameCountsAndAnEmptyOneIsNone) {
    set.open(files, "A:", "CAVE");
    // Each begin_serial_name starts the name afresh and additions join on, so only "sec" + "ond"
    // remains.
    set.begin_serial_name();
    set.add_to_serial_name("first");
    set.begin_serial_name();
    set.add_to_serial_name("sec");
    set.add_to_serial_name("ond");
    set.finish_header("COMMON", 'E');
    set.put_header_in_place();
    EXPECT_EQ(folder.read("CAVE.SL6"), "12\r\nsecond\r\nCOMMON\r\nE\r\n");
    set.close();

    set.open(files, "A:", "CAVE");
    // A serial name begun but left empty gives the default header line.
    set.begin_serial_name();
    set.finish_header(" ", 'C');
    set.put_header_in_place();
    EXPECT_EQ(folder.read("CAVE.SL6"), "12\r\n-*--@!*(\r\n \r\nC\r\n");
}

TEST_F(GameFileSetTest, TheHeaderFileAppearsOnlyWhenPutInPlace) {
    set.open(files, "A:", "CAVE");
    set.begin_serial_name();
    set.add_to_serial_name("name");
    set.finish_header(" ", 'N');
    EXPECT_FALSE(folder.exists("CAVE.SL6"));
    // The header goes first to CAVE.SL6.partial, which put_header_in_place turns into CAVE.SL6.
    EXPECT_TRUE(folder.exists("CAVE.SL6.partial"));
    set.put_header_in_place();
    EXPECT_TRUE(folder.exists("CAVE.SL6"));
    EXPECT_FALSE(folder.exists("CAVE.SL6.partial"));
}

TEST_F(GameFileSetTest, AnUnfinishedHeaderFileLeavesNothingBehind) {
    // Abandoned, closed, or gone with the set as the program ends at a signal.
    for (int way = 0; way < 3; ++way) {
        {
            sloom::GameFileSet unfinished;
            unfinished.open(files, "A:", "CAVE");
            unfinished.begin_serial_name();
            unfinished.add_to_serial_name("half");
            if (way == 0) unfinished.abandon();
            if (way == 1) unfinished.close();
        }
        EXPECT_FALSE(folder.exists("CAVE.SL6.partial")) << way;
        EXPECT_FALSE(folder.exists("CAVE.SL6")) << way;
    }
}

TEST_F(GameFileSetTest, ASharedMessageFileReplacesTheGamesOwn) {
    // COMMON.SL3 already holds one 400-byte record, so message 2 lands at byte 400. Message 1 was
    // written to CAVE.SL3, which goes once the shared file takes over.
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

TEST_F(GameFileSetTest, NoFileOfTheSetIsWrittenThroughASymbolicLink) {
    // A link where a file of the set goes, to a file elsewhere and to nowhere.
    TempFolder elsewhere;
    elsewhere.write("TARGET", "precious");
    // A link stands where CAVE.SL4 goes; open must fail without touching the file it points at.
    fs::create_symlink(elsewhere.path() / "TARGET", folder.path() / "CAVE.SL4");
    EXPECT_EQ(error_number_of([&] { set.open(files, "A:", "CAVE"); }), platform::error_numbers::path_file_access_error);
    EXPECT_EQ(elsewhere.read("TARGET"), "precious");
    for (const char* name : {"CAVE.SL1", "CAVE.SL4"}) fs::remove(folder.path() / name);
    // A dangling link where CAVE.SL1 goes; open must fail without creating the file it points at.
    fs::create_symlink(elsewhere.path() / "NEW", folder.path() / "CAVE.SL1");
    EXPECT_EQ(error_number_of([&] { set.open(files, "A:", "CAVE"); }), platform::error_numbers::path_file_access_error);
    EXPECT_FALSE(fs::exists(elsewhere.path() / "NEW"));
    fs::remove(folder.path() / "CAVE.SL1");
    // A linked folder inside the drive, for the set and for a shared message file.
    fs::create_directory_symlink(elsewhere.path(), folder.path() / "LINKDIR");
    // The backslash is the DOS separator, so the set's name leads through the linked folder.
    EXPECT_EQ(error_number_of([&] { set.open(files, "A:", "LINKDIR\\CAVE"); }),
              platform::error_numbers::path_file_access_error);
    set.open(files, "A:", "CAVE");
    EXPECT_EQ(error_number_of([&] { set.use_shared_message_file("LINKDIR\\COMMON"); }),
              platform::error_numbers::path_file_access_error);
    set.close();
    // Only TARGET may remain in the other folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1)
        << "nothing written elsewhere";
}

TEST_F(GameFileSetTest, ASecondSharedMessageFileFailsForTheGamesOwnIsGone) {
    set.open(files, "A:", "CAVE");
    set.use_shared_message_file("COMMON");
    try {
        set.use_shared_message_file("OTHER");
        FAIL();
    } catch (const platform::RunTimeError& error) {
        // A second shared message file fails with file_not_found.
        EXPECT_EQ(error.number, platform::error_numbers::file_not_found);
    }
}
