// The whole tab converter, driven through its dialogue, on an arbitrary source file: the
// first byte picks the tab width answered, the rest is FUZZ.ADV. Besides never failing,
// the result must be the source's lines with every tab replaced by the rounded width of
// blanks, each ended by CR LF; a width no count can have fails at the first tab and
// leaves the source as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input_file.h"
#include "platform/backends/headless_backend.h"
#include "platform/backends/key_script.h"
#include "platform/pc.h"
#include "platform/program_end.h"
#include "tabconv/conversion.h"
#include "tabconv/tab_converter.h"

namespace {

struct WidthAnswer {
    std::string_view typed;
    // The blanks one tab becomes; none when the width fails at the first tab.
    std::optional<int> blanks;
    // An answer of 0 ends the program before any file is touched.
    bool converts = true;
};

constexpr WidthAnswer width_answers[] = {
    {"4", 4},        {"8", 8},          {"1", 1},     {"2.5", 2},         {"3.5", 4},
    {"0.4", 0},      {"255", 255},      {"1E2", 100}, {"256", std::nullopt}, {"-1", std::nullopt},
    {"0", 0, false}, {" ", 0, false},
};

constexpr char tab = '\t';
constexpr char ctrl_z = 26;

// The file as the converter should leave it, written here from the rules of text files:
// CR LF, LF or CR ends a line, a Ctrl-Z as the very last byte is not part of the text.
std::string expected_conversion(std::string_view source, int blanks) {
    if (!source.empty() && source.back() == ctrl_z) source.remove_suffix(1);
    std::string result;
    std::size_t at = 0;
    while (at < source.size()) {
        std::string line;
        while (at < source.size() && source[at] != '\r' && source[at] != '\n') {
            if (source[at] == tab) line.append(static_cast<std::size_t>(blanks), ' ');
            else line += source[at];
            ++at;
        }
        if (at < source.size()) {
            if (source[at] == '\r' && at + 1 < source.size() && source[at + 1] == '\n') ++at;
            ++at;
        }
        result += line;
        result += "\r\n";
    }
    return result;
}

std::string contents_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "tab_converter_fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzFolder folder;
    if (size == 0) return 0;
    folder.reset();
    const WidthAnswer& answer = width_answers[data[0] % std::size(width_answers)];
    const std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);
    folder.write("FUZZ.ADV", data + 1, size - 1);

    int status = -1;
    {
        platform::HeadlessBackend backend(
            platform::parse_key_script("FUZZ.ADV{ENTER}" + std::string(answer.typed) + "{ENTER}"));
        platform::Pc pc(backend);
        pc.files = folder.files();
        try {
            status = tabconv::run_tab_converter(pc);
        } catch (const platform::ProgramEnd& end) {
            status = end.status;
        }
    }

    if (!folder.nothing_outside()) fail("the converter wrote outside its folder");
    const std::string result = contents_of(folder.path() / "FUZZ.ADV");
    const bool has_tab = source.find(tab) != std::string_view::npos;
    if (!answer.converts || (!answer.blanks && has_tab)) {
        if (result != source) fail("the source changed although nothing was converted");
        if (status != (answer.converts ? 1 : platform::exit_status::normal)) fail("unexpected exit status");
        return 0;
    }
    if (status != platform::exit_status::normal) fail("a conversion that should succeed failed");
    if (std::filesystem::exists(folder.path() / std::string(tabconv::temporary_file_name)))
        fail("the temporary file was left behind");
    if (result != expected_conversion(source, answer.blanks.value_or(0))) fail("the converted text is wrong");
    return 0;
}
