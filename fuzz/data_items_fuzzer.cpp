// The data item reader over arbitrary bytes: numbers, texts and whole lines in an order
// the input itself chooses, until the file ends.
#include <cstdint>

#include "fuzz/fuzz_input_file.h"
#include "platform/run_time_error.h"
#include "platform/files/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzFolder folder;
    if (size == 0) return 0;
    // The first byte picks the order of reads; the rest is the file.
    const std::uint8_t plan = data[0];
    folder.write("ITEMS.TXT", data + 1, size - 1);
    try {
        platform::TextInput input(folder.files(), "ITEMS.TXT");
        std::string text;
        for (int step = 0; !input.at_end(); ++step) {
            switch ((plan >> (2 * (step % 4))) & 3) {
                case 0: input.read_number_item(&text); break;
                case 1: input.read_text_item(); break;
                case 2: input.read_line(); break;
                default: input.skip_past_line_containing(text.empty() ? "X" : text); break;
            }
        }
    } catch (const platform::RunTimeError&) {
        // Reading past the end is the expected way for an item to fail.
    }
    return 0;
}
