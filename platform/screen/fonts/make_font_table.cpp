// Makes the glyph tables of code page 437 at build time: every code's glyph is looked up
// by its Unicode character in the Unicode table of a packaged VGA console font (PSF1,
// gzip-compressed); the patch file adds what those fonts lack and fixes the shades and
// blocks to exact patterns. A table in which two codes draw the same glyph is refused.
//
//   make_font_table OUTPUT.cpp FONT_8.psf.gz FONT_14.psf.gz PATCH.txt
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen/cp437.h"
#include "platform/screen/fonts/font_tables.h"

namespace {

using platform::font_tables::codes;
using Glyph = std::vector<std::uint8_t>;  // one byte a pixel row

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> read_gzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) throw Failure("cannot open " + path + " (the console fonts come with console-setup-linux: scripts/setup-debian)");
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk{};
    int got = 0;
    while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    const bool failed = got < 0;
    gzclose(file);
    if (failed) throw Failure("cannot read " + path + ": not a gzip file or damaged");
    return bytes;
}

// A PSF1 font: 256 or 512 glyphs of 8 pixels a row, then for each glyph the Unicode
// characters it shows (16-bit little-endian, 0xFFFE starting combining sequences,
// 0xFFFF ending the glyph's list).
struct ConsoleFont {
    int height = 0;
    std::vector<Glyph> glyphs;
    std::map<char32_t, std::size_t> glyph_of;  // Unicode character -> glyph index
};

ConsoleFont read_psf1(const std::string& path) {
    const std::vector<std::uint8_t> bytes = read_gzip(path);
    constexpr std::uint8_t magic0 = 0x36, magic1 = 0x04;
    constexpr std::uint8_t mode_512 = 0x01, mode_has_table = 0x02, mode_has_sequences = 0x04;
    if (bytes.size() < 4 || bytes[0] != magic0 || bytes[1] != magic1) throw Failure(path + " is not a PSF1 console font");
    const std::uint8_t mode = bytes[2];
    if (!(mode & (mode_has_table | mode_has_sequences))) throw Failure(path + " has no Unicode table");
    ConsoleFont font;
    font.height = bytes[3];
    const std::size_t count = mode & mode_512 ? 512 : 256;
    std::size_t at = 4;
    const auto height = static_cast<std::size_t>(font.height);
    if (bytes.size() < at + count * height) throw Failure(path + " ends inside its glyphs");
    for (std::size_t i = 0; i < count; ++i, at += height)
        font.glyphs.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + height));
    std::size_t glyph = 0;
    bool in_sequences = false;
    for (; at + 1 < bytes.size() && glyph < count; at += 2) {
        const auto value = static_cast<char32_t>(bytes[at] | bytes[at + 1] << 8);
        if (value == 0xFFFF) {
            ++glyph;
            in_sequences = false;
        } else if (value == 0xFFFE) {
            in_sequences = true;
        } else if (!in_sequences) {
            font.glyph_of.emplace(value, glyph);  // the first glyph named for a character wins
        }
    }
    return font;
}

// The patch: "CODE HEIGHT" on a line of its own, then HEIGHT rows of 8 pixels, '#' set
// and '.' clear. Lines starting with '#' and empty lines between glyphs are comments.
std::map<std::pair<int, int>, Glyph> read_patch(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Failure("cannot open " + path);
    std::map<std::pair<int, int>, Glyph> patch;
    std::string line;
    int line_number = 0;
    auto fail = [&](const std::string& why) { throw Failure(path + ":" + std::to_string(line_number) + ": " + why); };
    while (std::getline(in, line)) {
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream header(line);
        int code = -1;
        int height = -1;
        std::string rest;
        if (!(header >> code >> height) || (header >> rest) || code < 0 || code >= codes || (height != 8 && height != 14))
            fail("expected a glyph header \"CODE HEIGHT\" (code 0-255, height 8 or 14)");
        Glyph glyph;
        for (int row = 0; row < height; ++row) {
            if (!std::getline(in, line)) fail("the glyph ends early");
            ++line_number;
            if (line.size() != 8 || line.find_first_not_of("#.") != std::string::npos)
                fail("a glyph row is 8 characters of '#' and '.'");
            std::uint8_t bits = 0;
            for (char pixel : line) bits = static_cast<std::uint8_t>(bits << 1 | (pixel == '#'));
            glyph.push_back(bits);
        }
        if (!patch.emplace(std::pair{code, height}, glyph).second) fail("a second glyph for the same code and height");
    }
    return patch;
}

std::vector<Glyph> code_page(const ConsoleFont& font, const std::map<std::pair<int, int>, Glyph>& patch,
                             const std::string& font_path) {
    std::vector<Glyph> table(codes, Glyph(static_cast<std::size_t>(font.height), 0));
    std::string missing;
    for (int code = 1; code < codes; ++code) {
        if (auto patched = patch.find({code, font.height}); patched != patch.end()) {
            table[static_cast<std::size_t>(code)] = patched->second;
            continue;
        }
        const char32_t character = platform::cp437_glyph(static_cast<std::uint8_t>(code));
        auto found = font.glyph_of.find(character);
        // A font may name a character and give it no pixels; only blanks may be blank.
        const bool blank_glyph = found != font.glyph_of.end() &&
                                 std::all_of(font.glyphs[found->second].begin(), font.glyphs[found->second].end(),
                                             [](std::uint8_t row) { return row == 0; });
        if (found == font.glyph_of.end() || (blank_glyph && character != U' ' && character != U'\u00A0')) {
            missing += " " + std::to_string(code);
            continue;
        }
        table[static_cast<std::size_t>(code)] = font.glyphs[found->second];
    }
    if (!missing.empty()) throw Failure(font_path + " lacks the glyphs of codes" + missing + " and the patch does not draw them");
    return table;
}

// A console font that lacks a character may name a look-alike's glyph for it in its
// Unicode table; the two codes then draw the same, and authors could not tell them apart.
void refuse_shared_glyphs(const std::vector<Glyph>& table, const std::string& font_path) {
    std::map<Glyph, int> first_code_of;
    std::string shared;
    for (int code = 1; code < codes; ++code) {
        const auto [first, new_glyph] = first_code_of.emplace(table[static_cast<std::size_t>(code)], code);
        if (!new_glyph && !platform::font_tables::may_share_a_glyph(first->second, code))
            shared += " " + std::to_string(first->second) + "=" + std::to_string(code);
    }
    if (!shared.empty())
        throw Failure(font_path + " draws different codes with the same glyph (" + shared.substr(1) +
                      ") and the patch does not draw them apart");
}

void write_table(std::ostream& out, const std::string& name, const std::vector<Glyph>& table) {
    const std::size_t height = table.front().size();
    out << "const std::uint8_t " << name << "[codes][" << height << "] = {\n";
    char hex[8];
    for (const Glyph& glyph : table) {
        out << "    {";
        for (std::size_t row = 0; row < height; ++row) {
            std::snprintf(hex, sizeof hex, "0x%02X", glyph[row]);
            out << hex << (row + 1 < height ? ", " : "");
        }
        out << "},\n";
    }
    out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_font_table OUTPUT.cpp FONT_8.psf.gz FONT_14.psf.gz PATCH.txt\n";
        return 2;
    }
    try {
        const auto patch = read_patch(argv[4]);
        const ConsoleFont small = read_psf1(argv[2]);
        const ConsoleFont tall = read_psf1(argv[3]);
        if (small.height != 8 || tall.height != 14) throw Failure("the fonts must be 8 and 14 pixels high");
        std::ostringstream out;
        out << "// Made by make_font_table from " << argv[2] << ", " << argv[3] << " and the patch; not to be edited.\n"
            << "#include \"platform/screen/fonts/font_tables.h\"\n\nnamespace platform::font_tables {\n\n";
        const std::vector<Glyph> table_8 = code_page(small, patch, argv[2]);
        const std::vector<Glyph> table_14 = code_page(tall, patch, argv[3]);
        refuse_shared_glyphs(table_8, argv[2]);
        refuse_shared_glyphs(table_14, argv[3]);
        write_table(out, "glyphs_8x8", table_8);
        write_table(out, "glyphs_8x14", table_14);
        out << "}  // namespace platform::font_tables\n";
        std::ofstream file(argv[1], std::ios::trunc);
        file << out.str();
        if (!file.flush()) throw Failure(std::string("cannot write ") + argv[1]);
    } catch (const Failure& failure) {
        std::cerr << "make_font_table: " << failure.what() << "\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
