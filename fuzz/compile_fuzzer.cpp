// A whole batch build of an arbitrary source with an arbitrary include file, in a private
// folder: the input is the main source, FUZZ.ADV, up to the first include separator line,
// and the include file, FUZZ.INC, after it (the source reaches it with >INCLU FUZZ.INC).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "compiler/batch_build.h"
#include "fuzz/fuzz_input_file.h"
#include "fuzz/silenced_streams.h"
#include "platform/backends/headless_backend.h"
#include "platform/pc.h"
#include "platform/program_end.h"

namespace {

constexpr std::string_view include_separator = "\n=== FUZZ.INC ===\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzFolder folder;
    static fuzzing::SilencedStreams silenced;
    folder.reset();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(include_separator);
    const std::size_t main_size = split == std::string_view::npos ? size : split;
    folder.write("FUZZ.ADV", data, main_size);
    if (split != std::string_view::npos) {
        const std::size_t include_start = split + include_separator.size();
        folder.write("FUZZ.INC", data + include_start, size - include_start);
    }

    {
        platform::BatchBackend backend;
        platform::Pc pc(backend);
        pc.files = folder.files();
        try {
            sloom::run_batch_build(pc, {"--batch", "--to=A", "FUZZ.ADV"});
        } catch (const platform::ProgramEnd&) {
            // A screen that waits for a key ends a batch build; that is an ordinary end.
        }
    }
    if (!folder.nothing_outside()) {
        std::fputs("compile_fuzzer: the build wrote outside its folder\n", stderr);
        std::abort();
    }
    return 0;
}
