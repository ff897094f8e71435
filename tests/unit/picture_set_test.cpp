// A whole picture set: which modes a name has files for, reading one mode's files with
// every failure naming its file, and putting the set on a screen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pictures/character_picture.h"
#include "pictures/memory_image.h"
#include "pictures/palette_lines.h"
#include "pictures/picture_set.h"
#include "platform/backends/headless_backend.h"
#include "platform/console.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_set_output.h"
#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace pictures {
namespace {

namespace en = platform::error_numbers;

// Fifteen palette values, checked after display as attribute n against element n-1 for attributes
// 1 to 15.
constexpr std::array<int, palette_line_count> some_palette{1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// Each byte is i*seed+seed cut to eight bits, so each seed gives its own repeatable sequence. For
// example, seed 3 gives 3, 6, 9, …, and at i = 85 it gives 258, which wraps to 2.
std::vector<std::uint8_t> pattern(std::size_t count, unsigned seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * seed + seed);
    return bytes;
}

// The files resolve "A:" names into the temporary folder. The folder is declared first, so it
// exists when the constructor maps it, and it is destroyed after the files.
struct Drive {
    test_support::TempFolder folder;
    platform::DosFiles files;
    Drive() { files.map_drive('A', folder.path()); }

    // The planes get seeds 3 + 2*plane, so 3, 5, 7 and 9 for four planes. The display test
    // recomputes these same seeds to check each plane, and .GR5 holds the palette.
    void write_ega(const std::string& name) {
        for (std::size_t plane = 0; plane < ega_plane_extensions.size(); ++plane)
            folder.write(name + std::string(ega_plane_extensions[plane]),
                         memory_image_file(ega_segment, pattern(ega_plane_image_bytes, 3 + 2 * plane)));
        folder.write(name + ".GR5", palette_lines_file(some_palette));
    }
    void write_cga(const std::string& name) {
        folder.write(name + ".GR0", memory_image_file(cga_segment, pattern(cga_image_bytes, 5)));
    }
    // Row r is 40 copies of 'A'+r, so row 0 is all 'A' and row 12 is all 'M'.
    void write_character(const std::string& name, int rows) {
        std::vector<std::string> lines;
        for (int row = 0; row < rows; ++row) lines.push_back(std::string(40, static_cast<char>('A' + row)));
        lines.front()[0] = '\r';  // a code that must come back as itself
        folder.write(name + ".GR6", character_picture_file(lines));
    }
};

// Reports a thrown RunTimeError as its number and file name, or "no failure" when the action
// returns. Exceptions of any other type pass through and fail the test.
std::string failing_file(auto action) {
    try {
        action();
    } catch (const platform::RunTimeError& error) {
        return std::to_string(error.number) + " " + error.file;
    }
    return "no failure";
}

// HALF lacks only its .GR3, yet no mode is reported for it, so a mode counts only when every one
// of its files is there. The expected order for BOTH is EGA before CGA.
TEST(PictureSet, ModesPresentAreThoseWithAllTheirFiles) {
    Drive drive;
    drive.write_ega("BOTH");
    drive.write_cga("BOTH");
    drive.write_ega("HALF");
    std::filesystem::remove(drive.folder.path() / "HALF.GR3");
    drive.write_character("CHARS", character_picture_rows);
    using M = std::vector<PictureMode>;
    EXPECT_EQ(modes_present(drive.files, "A:BOTH"), (M{PictureMode::ega, PictureMode::cga}));
    EXPECT_EQ(modes_present(drive.files, "a:half"), M{});
    EXPECT_EQ(modes_present(drive.files, "A:CHARS"), M{PictureMode::character});
    EXPECT_EQ(modes_present(drive.files, "A:NONE"), M{});
}

// The lowercase 'm' is accepted as the character mode, and an unknown letter gives no mode at all.
TEST(PictureSet, ModeLettersBothWays) {
    for (const auto mode : {PictureMode::ega, PictureMode::cga, PictureMode::character})
        EXPECT_EQ(mode_of_letter(mode_letter(mode)), mode);
    EXPECT_EQ(mode_of_letter('m'), PictureMode::character);
    EXPECT_EQ(mode_of_letter('X'), std::nullopt);
}

// BADPAL and SHORTPAL have only a .GR5 file, and the failure still names it, so the palette is
// read before any plane file is looked for. SHORT has 12 rows, fewer than a full picture. In each
// case the error carries the set name with the extension added.
TEST(PictureSet, FailuresNameTheFileThatFailed) {
    Drive drive;
    drive.write_ega("PIC");
    drive.folder.write("BADPAL.GR5", " 1 \r\n 64 \r\n");
    drive.folder.write("SHORTPAL.GR5", " 1 \r\n 2 \r\n");
    drive.write_character("SHORT", 12);
    std::filesystem::remove(drive.folder.path() / "PIC.GR4");
    EXPECT_EQ(failing_file([&] { load_picture_set(drive.files, "A:PIC", PictureMode::ega); }), "53 A:PIC.GR4");
    EXPECT_EQ(failing_file([&] { load_picture_set(drive.files, "A:BADPAL", PictureMode::ega); }), "5 A:BADPAL.GR5");
    EXPECT_EQ(failing_file([&] { load_picture_set(drive.files, "A:SHORTPAL", PictureMode::ega); }),
              "62 A:SHORTPAL.GR5");
    EXPECT_EQ(failing_file([&] { load_picture_set(drive.files, "A:SHORT", PictureMode::character); }),
              "62 A:SHORT.GR6");
    EXPECT_EQ(failing_file([&] { load_picture_set(drive.files, "A:NONE", PictureMode::cga); }), "53 A:NONE.GR0");
}

// The EGA and CGA consoles get their picture mode set first, but the text console is shown without
// a set_mode call.
TEST(PictureSet, ShownAsTheFilesHoldIt) {
    Drive drive;
    drive.write_ega("PIC");
    drive.write_cga("PIC");
    drive.write_character("PIC", character_picture_rows);
    platform::HeadlessBackend backend({});

    platform::Console ega(backend);
    ASSERT_TRUE(ega.set_mode(video_mode_of(PictureMode::ega)));
    show_picture_set(ega, load_picture_set(drive.files, "A:PIC", PictureMode::ega));
    for (std::size_t plane = 0; plane < 4; ++plane) {
        std::vector<std::uint8_t> back(ega_plane_image_bytes);
        // copy_out reads one plane at a time, namely the one selected by set_read_map, so each
        // plane is compared with its own seed.
        ega.set_read_map(static_cast<std::uint8_t>(plane));
        ega.copy_out(ega_segment, 0, back);
        EXPECT_EQ(back, pattern(ega_plane_image_bytes, 3 + 2 * plane)) << "plane " << plane;
    }
    for (int attribute = 1; attribute <= 15; ++attribute)
        EXPECT_EQ(ega.display().palette().value(attribute), some_palette[static_cast<std::size_t>(attribute - 1)]);

    platform::Console cga(backend);
    ASSERT_TRUE(cga.set_mode(video_mode_of(PictureMode::cga)));
    show_picture_set(cga, load_picture_set(drive.files, "A:PIC", PictureMode::cga));
    std::vector<std::uint8_t> back(cga_image_bytes);
    cga.copy_out(cga_segment, 0, back);
    EXPECT_EQ(back, pattern(cga_image_bytes, 5));

    platform::Console text(backend);
    show_picture_set(text, load_picture_set(drive.files, "A:PIC", PictureMode::character));
    // Cells are (row, column) counted from 1. The picture's 40 columns land at columns 41 to 80,
    // its thirteenth line 'M' lands on row 13, and column 40 and row 14 stay blank.
    EXPECT_EQ(text.screen().cell(1, 41).code, '\r');
    EXPECT_EQ(text.screen().cell(1, 80).code, 'A');
    EXPECT_EQ(text.screen().cell(13, 41).code, 'M');
    EXPECT_EQ(text.screen().cell(13, 40).code, ' ');
    EXPECT_EQ(text.screen().cell(14, 41).code, ' ');
}

TEST(PictureSet, WrittenWholeAndReadBackTheSame) {
    Drive drive;
    drive.write_ega("PIC");
    drive.write_cga("PIC");
    drive.write_character("PIC", character_picture_rows);
    for (const auto mode : {PictureMode::ega, PictureMode::cga, PictureMode::character}) {
        const PictureSet set = load_picture_set(drive.files, "A:PIC", mode);
        // A fresh output is used for each mode. Each pass writes only that mode's files, so after
        // three passes all seven COPY files exist for the byte comparison below.
        platform::FileSetOutput output(drive.files);
        add_picture_set(output, "A:COPY", set);
        output.put_in_place();
        const PictureSet copy = load_picture_set(drive.files, "A:COPY", mode);
        EXPECT_EQ(copy.planes, set.planes);
        EXPECT_EQ(copy.palette, set.palette);
        EXPECT_EQ(copy.cga_image, set.cga_image);
        EXPECT_EQ(copy.rows, set.rows);
    }
    // Byte for byte the files they were read from; only the mode's own files are written.
    for (const char* extension : {".GR0", ".GR1", ".GR2", ".GR3", ".GR4", ".GR5", ".GR6"})
        EXPECT_EQ(drive.folder.read(std::string("COPY") + extension), drive.folder.read(std::string("PIC") + extension)) << extension;
}

// put_in_place is never called, so the failure comes from add_picture_set itself, naming the file
// it could not write.
TEST(PictureSet, AFailedWriteNamesItsFile) {
    Drive drive;
    drive.write_cga("PIC");
    platform::FileSetOutput output(drive.files);
    EXPECT_EQ(failing_file([&] { add_picture_set(output, "A:NO/WHERE", load_picture_set(drive.files, "A:PIC", PictureMode::cga)); }),
              "76 A:NO/WHERE.GR0");
}

}  // namespace
}  // namespace pictures
