// The editor's retrieve over arbitrary picture files, in every mode: memory images whose
// headers lie, palette lines of any text, character pictures of any bytes. Nothing may be
// read or written past video memory or a buffer (the sanitizers watch), and every failure
// must end as the editor's message or as a run-time error for its error screen.
#include <cstdint>
#include <string>

#include "editor/display_modes.h"
#include "editor/editor_state.h"
#include "editor/tools.h"
#include "fuzz/fuzz_input_file.h"
#include "platform/backends/headless_backend.h"
#include "platform/backends/key_script.h"
#include "platform/pc.h"
#include "platform/program_end.h"
#include "platform/run_time_error.h"

namespace {

constexpr std::uint8_t fresh_palette[] = " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n 6 \r\n 7 \r\n 0 \r\n 9 \r\n 10 \r\n 11 \r\n"
                                         " 12 \r\n 13 \r\n 14 \r\n 15 \r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzFolder folder;
    if (size == 0) return 0;
    // The first byte picks the adapter and, on the EGA screen, which files get the bytes
    // (the palette lines, or the four planes beside good palette lines); the rest is the file.
    const std::uint8_t plan = data[0];
    const std::uint8_t* file = data + 1;
    const std::size_t file_size = size - 1;
    folder.reset();
    platform::Adapter adapter = platform::Adapter::ega;
    switch (plan % 3) {
        case 0:
            if (plan & 0x80) {
                folder.write("CAVE.GR5", file, file_size);
                for (const char* plane : {"CAVE.GR1", "CAVE.GR2", "CAVE.GR3", "CAVE.GR4"}) folder.write(plane, file, 0);
            } else {
                folder.write("CAVE.GR5", fresh_palette, sizeof fresh_palette - 1);
                for (const char* plane : {"CAVE.GR1", "CAVE.GR2", "CAVE.GR3", "CAVE.GR4"})
                    folder.write(plane, file, file_size);
            }
            break;
        case 1:
            adapter = platform::Adapter::cga;
            folder.write("CAVE.GR0", file, file_size);
            break;
        default:
            adapter = platform::Adapter::mono;
            folder.write("CAVE.GR6", file, file_size);
            break;
    }
    // The name, then ENTER for the picture message should there be one.
    platform::HeadlessBackend backend(platform::parse_key_script("CAVE{ENTER}{ENTER}"));
    platform::Pc pc(backend, adapter);
    for (char drive = platform::first_drive; drive <= platform::last_drive; ++drive) pc.files.map_drive(drive, folder.path());
    sldraw::EditorState state(pc);
    try {
        sldraw::display_mode_setup(state);
        sldraw::retrieve_picture(state);
    } catch (const platform::RunTimeError&) {
        // The error screen's business: a palette value refused, a plane that is no image.
    } catch (const platform::ProgramEnd&) {
    }
    return 0;
}
