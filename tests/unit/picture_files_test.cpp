// The picture file formats: memory images and their header, palette lines, character
// pictures; what a reader refuses and what it takes back exactly as written.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "pictures/character_picture.h"
#include "pictures/memory_image.h"
#include "pictures/palette_lines.h"
#include "pictures/picture_files.h"
#include "platform/files/dos_files.h"
#include "platform/run_time_error.h"
#include "temp_folder.h"

namespace pictures {
namespace {

namespace en = platform::error_numbers;
using test_support::error_number_of;

// Bytes go up by 7 from 3 and wrap at 256, so a shifted or dropped byte shows.
std::vector<std::uint8_t> counting_bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(MemoryImage, HeaderSaysMarkSegmentOffsetAndLengthLittleEndian) {
    const std::string file = memory_image_file(ega_segment, counting_bytes(ega_plane_image_bytes));
    // Seven header bytes precede the image, which is 14300 bytes for an EGA plane.
    ASSERT_EQ(file.size(), 7U + 14300U);
    EXPECT_EQ(file.substr(0, 7), std::string("\xFD\x00\xA0\x00\x00\xDC\x37", 7));
    EXPECT_EQ(memory_image_file(cga_segment, counting_bytes(cga_image_bytes)).substr(0, 7),
              std::string("\xFD\x00\xB8\x00\x00\xA8\x2F", 7));
}

TEST(MemoryImage, ReadsBackWhatWasWrittenAndIgnoresWhatFollows) {
    const auto bytes = counting_bytes(300);
    // The second argument is the room the image may fill; text after the image bytes is ignored.
    const MemoryImage image = read_memory_image(memory_image_file(cga_segment, bytes) + "tail", 0x4000);
    EXPECT_EQ(image.segment, cga_segment);
    EXPECT_EQ(image.offset, 0);
    EXPECT_EQ(image.bytes, bytes);
}

// One file that read_memory_image must refuse: a label, the file, the room given, and the error
// number expected.
struct Refusal {
    const char* what;
    std::string file;
    std::size_t capacity;
    int error;
};

TEST(MemoryImage, TrustsItsHeaderOnlyAsFarAsTheFileAndTheMemoryGo) {
    const std::string good = memory_image_file(cga_segment, counting_bytes(100));
    std::string no_mark = good;
    no_mark[0] = 'X';
    std::string claims_more = good;
    claims_more[5] = static_cast<char>(0x20);  // 0x4E20 = 20000 bytes claimed
    claims_more[6] = static_cast<char>(0x4E);
    claims_more += std::string(20000, '\x55');
    // An empty file and a header cut at 5 bytes run out of input, and 50 bytes fall short of the
    // 100 claimed. A claim of 20000 bytes exceeds 0x4000 = 16384 even though the file holds them,
    // and 100 bytes exceed a room of 99.
    const std::vector<Refusal> refusals = {
        {"an empty file", "", 0x4000, en::input_past_end},
        {"no mark of a memory image", no_mark, 0x4000, en::bad_file_mode},
        {"a header cut short", good.substr(0, 5), 0x4000, en::input_past_end},
        {"fewer bytes than the header claims", good.substr(0, 50), 0x4000, en::input_past_end},
        {"more bytes claimed than video memory holds", claims_more, 0x4000, en::illegal_function_call},
        {"one byte more than the room", good, 99, en::illegal_function_call},
    };
    for (const Refusal& refusal : refusals)
        EXPECT_EQ(error_number_of([&] { read_memory_image(refusal.file, refusal.capacity); }), refusal.error)
            << refusal.what;
    EXPECT_EQ(read_memory_image(good, 100).bytes.size(), 100U) << "exactly the room";
}

TEST(MemoryImage, LoadsFromADrive) {
    test_support::TempFolder folder;
    platform::DosFiles files;
    // Drive A reads from the temporary folder, and the lower-case "a:pic.gr0" finds PIC.GR0.
    files.map_drive('A', folder.path());
    const auto bytes = counting_bytes(cga_image_bytes);
    folder.write("PIC.GR0", memory_image_file(cga_segment, bytes));
    EXPECT_EQ(load_memory_image(files, "a:pic.gr0", 0x4000).bytes, bytes);
    EXPECT_EQ(error_number_of([&] { load_memory_image(files, "A:NONE.GR0", 0x4000); }), en::file_not_found);
    std::filesystem::create_directory(folder.path() / "DIR.GR0");
    // A directory with a fitting name gives a different error than a missing file does.
    EXPECT_EQ(error_number_of([&] { load_memory_image(files, "A:DIR.GR0", 0x4000); }), en::path_file_access_error);
}

TEST(PaletteLines, OneValueALineInTheNumberForm) {
    // Fifteen values with 0 in the eighth place; each is written in the number form and ended with
    // CR LF.
    const std::array<int, palette_line_count> fresh{1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(palette_lines_file(fresh),
              " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n 0 \r\n 9 \r\n 10 \r\n 11 \r\n 12 \r\n 13 \r\n"
              " 14 \r\n 15 \r\n");
}

TEST(PaletteLines, ReadBackOneAtATimeUntilTheFileEnds) {
    test_support::TempFolder folder;
    platform::DosFiles files;
    files.map_drive('A', folder.path());
    // The lines are " 63 ", " 0,x", an empty line, and " 2.5 " with no line end; each next() reads
    // one of them.
    folder.write("PIC.GR5", " 63 \r\n 0,x\r\n\r\n 2.5 ");
    PaletteLinesReader reader(files, "A:PIC.GR5");
    EXPECT_EQ(reader.next(), 63.0f);
    EXPECT_EQ(reader.next(), 0.0f);
    EXPECT_EQ(reader.next(), 0.0f) << "a word reads as 0";
    EXPECT_EQ(reader.next(), 2.5f) << "values are handed on as read";
    // Reading past the last line throws.
    EXPECT_EQ(error_number_of([&] { reader.next(); }), en::input_past_end);
}

// Numbering the 520 cells modulo 256 puts every byte value somewhere in the picture.
std::vector<std::string> rows_of_every_code() {
    std::vector<std::string> rows;
    for (int row = 0; row < character_picture_rows; ++row) {
        std::string codes;
        for (int column = 0; column < character_picture_columns; ++column)
            codes += static_cast<char>((row * character_picture_columns + column) % 256);
        rows.push_back(codes);
    }
    // Line ends and Ctrl-Z where a text reader would stop.
    rows[4] = std::string(38, 'A') + "\r\n";
    // Rows 4 and 5 keep the forty-character length, so they stay full rows.
    rows[5] = "\r\n" + std::string(37, 'B') + "\x1A";
    return rows;
}

TEST(CharacterPicture, EveryCodeComesBackAsWritten) {
    const auto rows = rows_of_every_code();
    const std::string file = character_picture_file(rows);
    // Each row takes 42 bytes: its 40 codes and a two-byte line end.
    EXPECT_EQ(file.size(), 13U * 42U);
    // Full rows come back byte for byte, so CR, LF and Ctrl-Z inside a full row do not end it.
    EXPECT_EQ(read_character_picture(file), rows);
}

TEST(CharacterPicture, LinesOfOtherLengthsAreTextLines) {
    const std::string full(40, '\xB1');
    // The pieces are a full row ended by LF alone, a text line ended by CR LF, a lone CR that
    // gives an empty row, and a full row ended by Ctrl-Z.
    const std::string file = full + "\n" + "\xB1  A HOUSE\r\n" + "\r" + "ROOF\r\n" + full + "\x1A";
    EXPECT_EQ(read_character_picture(file),
              (std::vector<std::string>{full, "\xB1  A HOUSE", "", "ROOF", full}));
}

TEST(CharacterPicture, AFileCutShortGivesTheRowsItHas) {
    const auto rows = rows_of_every_code();
    const std::string file = character_picture_file(rows);
    // 3 * 42 bytes hold three rows, and 40 more bytes add a fourth.
    EXPECT_EQ(read_character_picture(file.substr(0, 3 * 42)).size(), 3U);
    EXPECT_EQ(read_character_picture(file.substr(0, 3 * 42 + 40)).size(), 4U) << "a last row without its line end";
    EXPECT_TRUE(read_character_picture("").empty());
    EXPECT_TRUE(read_character_picture("\x1A").empty());
    EXPECT_EQ(read_character_picture(file + file).size(), 13U) << "rows after the 13th are not read";
}

TEST(PictureFiles, NamesCarryTheirDriveAndTakeTheModesExtension) {
    // The drive prefix stays and the extension comes from the mode's table; index 2 of the EGA
    // plane extensions gives GR3.
    EXPECT_EQ(picture_file_name("B:CAVE", ega_plane_extensions[2]), "B:CAVE.GR3");
    EXPECT_EQ(picture_file_name("CAVE", cga_image_extension), "CAVE.GR0");
}

}  // namespace
}  // namespace pictures
