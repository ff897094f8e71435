// DOS names on the Linux file system: drives, separators, case, patterns, errors.
#include "platform/files/dos_files.h"

#include <fcntl.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/descriptor.h"
#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, with drive B mapped to its b subfolder and drive C
// mapped to its c subfolder.
class DosFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "b");
        fs::create_directories(root_ / "c");
        files_.map_drive('B', root_ / "b");
        files_.map_drive('C', root_ / "c");
    }

    // Creates any missing parent folders and returns the path so that a test can compare results
    // with it.
    fs::path make_file(const fs::path& path, const std::string& contents = "x") {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    static std::string contents_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Gives the run-time error number that action raises, so a test can compare it with a DOS
    // error number.
    template <class Action>
    static int error_of(Action action) {
        return test_support::error_number_of(action);
    }

    test_support::TempFolder folder_;
    // folder_ is declared before root_, so the temporary folder exists when root_ reads its path.
    const fs::path root_ = folder_.path();
    DosFiles files_;
};

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

// ? matches exactly one character, so CAVE.SL10 and CAVE.SL fail against CAVE.SL?. Letter case is
// ignored. "*.*" and "README." match a name with no extension, while "README." rejects README.TXT.
TEST(DosPatternTest, MatchesLikeDos) {
    const PatternCase cases[] = {
        {"CAVE.SL1", "CAVE.SL?", true},   {"cave.sl6", "CAVE.SL?", true},
        {"CAVE.SLX", "cave.sl?", true},   {"CAVE.SL10", "CAVE.SL?", false},
        {"CAVE.SL", "CAVE.SL?", false},   {"CAVE.SL1", "CAVE.SL1", true},
        {"CAVE.ADV", "*.ADV", true},      {"CAVE.ADV.BAK", "*.ADV", false},
        {".ADV", "*.ADV", true},          {"CAVE.ADV", "C*V*.A?V", true},
        {"AAB", "*AB", true},             {"ABAB", "*AB*AB", true},
        {"README", "*.*", true},          {"README.TXT", "*.*", true},
        {"README", "README.*", true},     {"README", "README.", true},
        {"README.TXT", "README.", false}, {"X", "?", true},
        {"XY", "?", false},               {"", "*", true},
        {"CAVE.ADV", "*", true},          {"CAVE.ADV", "CAVE", false},
        {"\x82T\x82.ADV", "\x82T\x82.*", true},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(matches_pattern(c.name, c.pattern), c.matches) << c.name << " against " << c.pattern;
    }
}

// When names differ only in case, an exact match wins. Otherwise the lookup settles on CAVE.ADV,
// here and every time.
TEST_F(DosFilesTest, FindsNamesWithoutRegardToCaseExactMatchFirst) {
    make_file(root_ / "b" / "cave.adv");
    make_file(root_ / "b" / "CAVE.ADV");
    make_file(root_ / "b" / "Story.Adv");

    EXPECT_EQ(files_.existing("B:cave.adv"), root_ / "b" / "cave.adv");
    EXPECT_EQ(files_.existing("B:CAVE.ADV"), root_ / "b" / "CAVE.ADV");
    // Of several that differ only in case, the same one every time.
    EXPECT_EQ(files_.existing("B:Cave.Adv"), root_ / "b" / "CAVE.ADV");
    // A drive letter given in lower case works as well.
    EXPECT_EQ(files_.existing("b:STORY.ADV"), root_ / "b" / "Story.Adv");
}

TEST_F(DosFilesTest, SeparatorsAndDrivesLeadIntoTheDriveFolder) {
    const fs::path cave = make_file(root_ / "b" / "Sub" / "Cave.adv");
    // Backslashes and slashes, a leading root, . and .., a folder written in another case, and
    // trailing spaces all lead to the same file.
    for (const char* name : {"B:SUB\\CAVE.ADV", "B:sub/cave.adv", "B:\\SUB\\CAVE.ADV", "B:/Sub/Cave.adv",
                             "B:SUB\\..\\SUB\\.\\CAVE.ADV", "B:SUB\\CAVE.ADV   "}) {
        EXPECT_EQ(files_.existing(name), cave) << name;
    }
}

TEST_F(DosFilesTest, NamesWithoutDriveAreOnDriveC) {
    const fs::path own = make_file(root_ / "c" / "TEMPFILE.!@#");
    // A name with no drive is looked up on drive C, with or without a leading backslash.
    EXPECT_EQ(files_.existing("tempfile.!@#"), own);
    EXPECT_EQ(files_.existing("\\TEMPFILE.!@#"), own);
}

struct NameErrorCase {
    const char* name;
    int number;
};

TEST_F(DosFilesTest, RefusesBadNamesMissingFoldersAndEscapes) {
    make_file(root_ / "b" / "SUB" / "CAVE.ADV");
    make_file(root_ / "b" / "PLAIN.TXT");
    make_file(root_ / "OUTSIDE.TXT");
    // 64 covers malformed names, such as empty or blank names, a bare drive, wildcards, control
    // characters, an extra colon, an empty folder name or a trailing separator. 76 covers leaving
    // the drive folder, even when the path comes back in, along with a missing folder, a file used
    // as a folder and an unmapped drive. 53 covers a missing file in a folder that exists.
    const NameErrorCase cases[] = {
        {"", 64},
        {"    ", 64},
        {"B:", 64},
        {"B:CAVE*.ADV", 64},
        {"B:CA?E.ADV", 64},
        {"B:CA\x01VE.ADV", 64},
        {"B:SUB:CAVE.ADV", 64},
        {"B:SUB\\\\CAVE.ADV", 64},
        {"B:S*B\\CAVE.ADV", 64},
        {"B:SUB\\", 64},
        {"B:..\\OUTSIDE.TXT", 76},
        {"B:SUB\\..\\..\\OUTSIDE.TXT", 76},
        {"B:\\..\\b\\PLAIN.TXT", 76},
        {"B:NOSUCH\\CAVE.ADV", 76},
        {"B:PLAIN.TXT\\CAVE.ADV", 76},
        {"G:CAVE.ADV", 76},
        {"B:MISSING.ADV", 53},
        {"B:SUB\\MISSING.ADV", 53},
    };
    for (const NameErrorCase& c : cases) {
        EXPECT_EQ(error_of([&] { files_.existing(c.name); }), c.number) << '"' << c.name << '"';
    }
    for (const NameErrorCase& c : cases) {
        // The cases with 53 are skipped for writing, because writing may create a file that does
        // not exist yet.
        if (c.number == 53) continue;
        EXPECT_EQ(error_of([&] { files_.for_writing(c.name); }), c.number) << '"' << c.name << '"';
    }
}

TEST_F(DosFilesTest, ADriveWhoseFolderIsGoneIsNotReady) {
    files_.map_drive('D', root_ / "gone");
    // A drive whose mapped folder has gone gives disk_not_ready, not a path error.
    EXPECT_EQ(error_of([&] { files_.existing("D:CAVE.ADV"); }), error_numbers::disk_not_ready);
}

TEST_F(DosFilesTest, WritingTakesAnExistingNameElseTheNameAsGiven) {
    make_file(root_ / "b" / "Sub" / "CAVE.SL1");
    // An existing file is reused under its real case, folder and name alike. A new name keeps the
    // case it was given, while its folder still resolves to Sub.
    EXPECT_EQ(files_.for_writing("B:sub\\cave.sl1"), root_ / "b" / "Sub" / "CAVE.SL1");
    EXPECT_EQ(files_.for_writing("B:sub\\New.Sl2"), root_ / "b" / "Sub" / "New.Sl2");
}

TEST_F(DosFilesTest, ExistsOnlyForFiles) {
    make_file(root_ / "b" / "CAVE.ADV");
    fs::create_directories(root_ / "b" / "FOLDER.ADV");
    EXPECT_TRUE(files_.exists("B:cave.adv"));
    EXPECT_FALSE(files_.exists("B:OTHER.ADV"));
    // A folder does not count. A missing folder gives false, not an error, but a pattern does
    // raise an error.
    EXPECT_FALSE(files_.exists("B:FOLDER.ADV"));
    EXPECT_FALSE(files_.exists("B:NOSUCH\\CAVE.ADV"));
    EXPECT_EQ(error_of([&] { files_.exists("B:*.ADV"); }), error_numbers::bad_file_name);
}

TEST_F(DosFilesTest, ReadableOnlyForPlainFilesAndNeverAnError) {
    make_file(root_ / "b" / "CAVE.ADV");
    fs::create_directories(root_ / "b" / "FOLDER.ADV");
    ASSERT_EQ(::mkfifo((root_ / "b" / "PIPE.ADV").c_str(), 0600), 0);
    files_.map_drive('D', root_ / "gone");
    EXPECT_TRUE(files_.readable("B:cave.adv"));
    // Every kind of failure, including a bad name, leaving the drive folder or a drive that is not
    // ready, gives false instead of raising an error.
    for (const char* name : {"B:OTHER.ADV", "B:FOLDER.ADV", "B:PIPE.ADV", "B:NOSUCH\\CAVE.ADV", "B:*.ADV", "",
                             "B:..\\CAVE.ADV", "D:CAVE.ADV"})
        EXPECT_FALSE(files_.readable(name)) << name;
}

// The kit's own files: the first kit folder that holds a plain file of the name, whatever
// the case of its letters; never a folder, a pipe, a path or a file of a drive.
TEST_F(DosFilesTest, TheKitsOwnCopyComesFromTheFirstKitFolderHoldingIt) {
    make_file(root_ / "kit1" / "catalog", "first");
    make_file(root_ / "kit2" / "CATALOG", "second");
    make_file(root_ / "kit2" / "INSTRUCT.DOC", "second");
    fs::create_directories(root_ / "kit1" / "INSTRUCT.DOC");
    ASSERT_EQ(::mkfifo((root_ / "kit1" / "PIPE.DOC").c_str(), 0600), 0);
    make_file(root_ / "c" / "OWN.DOC");
    EXPECT_FALSE(files_.kit_copy("CATALOG")) << "no kit folders at first";

    // The missing folder is passed over. Order matters: kit1 comes first, so its lower-case
    // catalog wins over kit2's copy.
    files_.set_kit_folders({root_ / "gone", root_ / "kit1", root_ / "kit2"});
    EXPECT_EQ(files_.kit_copy("CATALOG"), root_ / "kit1" / "catalog");
    // kit1 holds INSTRUCT.DOC only as a folder, so kit2's plain file is used.
    EXPECT_EQ(files_.kit_copy("instruct.doc"), root_ / "kit2" / "INSTRUCT.DOC");
    for (const char* name : {"PIPE.DOC", "OWN.DOC", "../kit2/INSTRUCT.DOC", "C:OWN.DOC", "", "NOSUCH.DOC"})
        EXPECT_FALSE(files_.kit_copy(name)) << name;
}

TEST_F(DosFilesTest, AFileWithoutReadPermissionIsNotReadable) {
    // Root bypasses file permissions, so the check would not hold there.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const fs::path file = make_file(root_ / "b" / "CAVE.ADV");
    fs::permissions(file, fs::perms::none);
    EXPECT_FALSE(files_.readable("B:CAVE.ADV"));
}

TEST_F(DosFilesTest, ListsMatchingFilesSorted) {
    for (const char* name : {"CAVE.SL3", "CAVE.SL1", "cave.slx", "CAVE.SL10", "CAVE.ADV", "OTHER.SL1"}) {
        make_file(root_ / "b" / name);
    }
    fs::create_directories(root_ / "b" / "CAVE.SLD");

    // Only plain files are listed, so the folder CAVE.SLD is left out. Sorting is by byte, so
    // cave.slx comes after the upper-case names.
    EXPECT_EQ(files_.list("B:CAVE.SL?"), (std::vector<std::string>{"CAVE.SL1", "CAVE.SL3", "cave.slx"}));
    EXPECT_EQ(files_.list("b:*.adv"), (std::vector<std::string>{"CAVE.ADV"}));
    EXPECT_EQ(files_.list("B:"), (std::vector<std::string>{"CAVE.ADV", "CAVE.SL1", "CAVE.SL10", "CAVE.SL3",
                                                            "OTHER.SL1", "cave.slx"}));
    // No match gives an empty list, whereas a missing folder raises path_not_found.
    EXPECT_TRUE(files_.list("B:*.GR?").empty());
    EXPECT_EQ(error_of([&] { files_.list("B:NOSUCH\\*.*"); }), error_numbers::path_not_found);
}

TEST_F(DosFilesTest, RemovesTheEarlierSetByPattern) {
    for (int n = 1; n <= 6; ++n) make_file(root_ / "b" / ("CAVE.SL" + std::to_string(n)));
    for (const char* keep : {"CAVE.SL10", "CAVE.ADV", "CAVES.SL1"}) make_file(root_ / "b" / keep);

    // The single ? removes CAVE.SL1 to CAVE.SL6, keeping CAVE.SL10 and CAVES.SL1.
    files_.remove("B:CAVE.SL?");

    EXPECT_TRUE(files_.list("B:CAVE.SL?").empty());
    EXPECT_EQ(files_.list("B:*.*"), (std::vector<std::string>{"CAVE.ADV", "CAVE.SL10", "CAVES.SL1"}));
    // A second removal finds nothing to remove, which is an error.
    EXPECT_EQ(error_of([&] { files_.remove("B:CAVE.SL?"); }), error_numbers::file_not_found);
}

TEST_F(DosFilesTest, RenamesWithinADrive) {
    make_file(root_ / "c" / "TEMPFILE.!@#", "converted");
    make_file(root_ / "c" / "OTHER.ADV");

    files_.rename("tempfile.!@#", "CAVE.ADV");
    EXPECT_FALSE(files_.exists("TEMPFILE.!@#"));
    EXPECT_EQ(contents_of(files_.existing("CAVE.ADV")), "converted");

    EXPECT_EQ(error_of([&] { files_.rename("MISSING.ADV", "NEW.ADV"); }), error_numbers::file_not_found);
    EXPECT_EQ(error_of([&] { files_.rename("CAVE.ADV", "other.adv"); }), error_numbers::file_already_exists);
    // The target name is checked for an existing file and for being on the same drive, and after
    // these refusals the file still holds its contents.
    EXPECT_EQ(error_of([&] { files_.rename("CAVE.ADV", "B:CAVE.ADV"); }), error_numbers::rename_across_disks);
    EXPECT_EQ(contents_of(root_ / "c" / "CAVE.ADV"), "converted");

    // A name differing only in case still names the file itself.
    files_.rename("CAVE.ADV", "Cave.adv");
    // The rename must change the letter case on disk rather than count as a clash with the file
    // itself.
    EXPECT_EQ(files_.list("CAVE.*"), (std::vector<std::string>{"Cave.adv"}));
}

TEST_F(DosFilesTest, NothingIsWrittenThroughALinkedFolderButReadingMay) {
    const fs::path elsewhere = root_ / "elsewhere";
    make_file(elsewhere / "CAVE.ADV", "source");
    make_file(elsewhere / "CAVE.SL2");
    fs::create_directories(root_ / "b");
    fs::create_directory_symlink(elsewhere, root_ / "b" / "LINKDIR");
    // Reading through a folder link is allowed.
    EXPECT_EQ(files_.existing("B:LINKDIR\\CAVE.ADV"), root_ / "b" / "LINKDIR" / "CAVE.ADV");
    for (const char* name : {"B:LINKDIR\\CAVE.SL1", "B:linkdir\\CAVE.ADV"})
        EXPECT_EQ(error_of([&] { files_.for_writing(name); }), error_numbers::path_file_access_error) << name;
    EXPECT_EQ(error_of([&] { files_.remove("B:LINKDIR\\CAVE.SL?"); }), error_numbers::path_file_access_error);
    EXPECT_EQ(error_of([&] { files_.remove("B:LINKDIR\\CAVE.SL2"); }), error_numbers::path_file_access_error);
    EXPECT_EQ(error_of([&] { files_.rename("B:LINKDIR\\CAVE.ADV", "B:CAVE.ADV"); }),
              error_numbers::path_file_access_error);
    // Neither removal nor rename touched the files behind the link.
    EXPECT_TRUE(fs::exists(elsewhere / "CAVE.SL2"));
    EXPECT_TRUE(fs::exists(elsewhere / "CAVE.ADV"));
}

TEST_F(DosFilesTest, AFileOpenedForWritingIsNeverALink) {
    const fs::path target = make_file(root_ / "elsewhere" / "TARGET", "precious");
    fs::create_directories(root_ / "b");
    fs::create_symlink(target, root_ / "b" / "LINKED.SL4");
    fs::create_symlink(root_ / "elsewhere" / "NEW", root_ / "b" / "DANGLING.SL1");
    for (const char* name : {"B:LINKED.SL4", "B:DANGLING.SL1"}) {
        // Opening a link for writing is refused, whether its target exists or not.
        EXPECT_EQ(error_of([&] { open_for_writing(files_.for_writing(name), O_WRONLY | O_CREAT | O_TRUNC); }),
                  error_numbers::path_file_access_error)
            << name;
    }
    EXPECT_EQ(contents_of(target), "precious");
    // The dangling link's target was never created.
    EXPECT_FALSE(fs::exists(root_ / "elsewhere" / "NEW"));
    // Deleting a link deletes the link alone.
    files_.remove("B:LINKED.SL4");
    EXPECT_FALSE(fs::is_symlink(root_ / "b" / "LINKED.SL4"));
    EXPECT_EQ(contents_of(target), "precious");
}

TEST_F(DosFilesTest, FailuresOfWritingNameTheFile) {
    try {
        files_.for_writing("B:NOSUCH\\CAVE.SL1");
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.number, error_numbers::path_not_found);
        // The error carries the file name exactly as the program gave it.
        EXPECT_EQ(error.file, "B:NOSUCH\\CAVE.SL1");
    }
}

TEST_F(DosFilesTest, RemovesOneFileByItsNameWhateverItsCase) {
    make_file(root_ / "b" / "cave.sl2");
    make_file(root_ / "b" / "CAVE.SL3");
    files_.remove("B:CAVE.SL2");
    files_.remove("B:CAVE.SL3");
    EXPECT_TRUE(files_.list("B:*.*").empty());
    // Once both files are gone, a second removal raises file_not_found.
    EXPECT_EQ(error_of([&] { files_.remove("B:CAVE.SL2"); }), error_numbers::file_not_found);
}

TEST(DosErrorNumberTest, SystemFailuresBecomeRunTimeErrors) {
    // Several failures share one number: EROFS, EACCES and EPERM all give 70, and ENOSPC, EFBIG
    // and EDQUOT all give 61.
    const std::pair<int, int> cases[] = {
        {ENOENT, 53}, {ENOTDIR, 76}, {ENAMETOOLONG, 64}, {EROFS, 70}, {EACCES, 70}, {EPERM, 70},
        {EIO, 71},    {ENOSPC, 61},  {EFBIG, 61},        {EDQUOT, 61}, {EISDIR, 75},
    };
    for (const auto& [error, number] : cases) EXPECT_EQ(error_number_for_errno(error), number) << error;
}

}  // namespace
}  // namespace platform
