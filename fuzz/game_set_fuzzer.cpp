// A compiled game file set of arbitrary files, checked and then played a few turns, in a
// private folder: the input holds the command file, then the location, message, object and
// word files and, when given, the header file, each after a separator line. Without a header
// file of its own the set gets a plain one, so that every input reaches the readers.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "fuzz/fuzz_input_file.h"
#include "fuzz/silenced_streams.h"
#include "platform/backends/headless_backend.h"
#include "platform/pc.h"
#include "platform/program_end.h"
#include "player/check.h"
#include "player/program.h"

namespace {

constexpr std::string_view separator = "\n=== NEXT FILE ===\n";
constexpr std::array<const char*, 6> file_names = {"FUZZ.SL1", "FUZZ.SL2", "FUZZ.SL3", "FUZZ.SL4", "FUZZ.SL5", "FUZZ.SL6"};
constexpr std::string_view plain_header = "12\r\n-*--@!*(\r\n \r\nE\r\n";
// A few turns that reach conditions, actions, texts, saving and loading.
constexpr std::string_view keys = "look{ENTER}i{ENTER}n{ENTER}get lamp{ENTER}save{ENTER}{ENTER}load{ENTER}{ENTER}x{ENTER}";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzFolder folder;
    static fuzzing::SilencedStreams silenced;
    folder.reset();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t file = 0;
    for (; file < file_names.size(); ++file) {
        const std::size_t end = input.find(separator);
        const std::string_view part = input.substr(0, end);
        folder.write(file_names[file], reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + separator.size());
    }
    if (file < file_names.size() - 1)
        folder.write(file_names.back(), reinterpret_cast<const std::uint8_t*>(plain_header.data()), plain_header.size());

    std::ostringstream listing;
    slplay::check_game(folder.files(), "FUZZ", listing);
    {
        platform::HeadlessBackend backend(platform::parse_key_script(keys));
        platform::Pc pc(backend);
        pc.files = folder.files();
        pc.random.fix_seed(1);
        try {
            slplay::run_player(pc, {"FUZZ"});
        } catch (const platform::ProgramEnd&) {
            // The key script used up, or the set refused: ordinary ends of a play.
        }
    }
    if (!folder.nothing_outside()) {
        std::fputs("game_set_fuzzer: the play wrote outside its folder\n", stderr);
        std::abort();
    }
    return 0;
}
