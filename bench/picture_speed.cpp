// How long the editor's heaviest picture work takes, against one frame of the PC (about
// 55 ms): a fill of the whole drawing area, and the save and the retrieve of an EGA
// picture (five files written under temporary names and put in place; five files read).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "editor/display_modes.h"
#include "editor/drawing.h"
#include "editor/editor_state.h"
#include "editor/tools.h"
#include "platform/backends/headless_backend.h"
#include "platform/backends/key_script.h"
#include "platform/pc.h"

namespace {

namespace fs = std::filesystem;

// An editor in EGA mode whose answers come from `script`, saving into `folder`.
struct Editor {
    Editor(const std::string& script, const fs::path& folder)
        : backend(platform::parse_key_script(script)), pc(backend), state(pc) {
        pc.files.map_drive('C', folder);
        sldraw::display_mode_setup(state);
    }
    platform::HeadlessBackend backend;
    platform::Pc pc;
    sldraw::EditorState state;
};

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("storyloom-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void fill_whole_drawing_area(benchmark::State& bench) {
    Folder folder;
    Editor editor("", folder.path);
    sldraw::DrawingClip clip(editor.state);
    // Each fill floods the whole area, which the fill before left in the other colour.
    float colour = 4.0f;
    for (auto _ : bench) {
        sldraw::fill_region(editor.state, sldraw::Position{480, 87}, colour);
        colour = colour == 4.0f ? 2.0f : 4.0f;
    }
}
BENCHMARK(fill_whole_drawing_area)->Unit(benchmark::kMillisecond);

void save_ega_picture(benchmark::State& bench) {
    Folder folder;
    for (auto _ : bench) {
        bench.PauseTiming();
        // A name, then yes when an earlier picture of it is there.
        auto editor = std::make_unique<Editor>("BENCH{ENTER}Y", folder.path);
        sldraw::fill_region(editor->state, sldraw::Position{480, 87}, 4.0f);
        bench.ResumeTiming();
        sldraw::save_picture(editor->state);
    }
}
BENCHMARK(save_ega_picture)->Unit(benchmark::kMillisecond);

void retrieve_ega_picture(benchmark::State& bench) {
    Folder folder;
    {
        Editor saving("BENCH{ENTER}", folder.path);
        sldraw::save_picture(saving.state);
    }
    for (auto _ : bench) {
        bench.PauseTiming();
        auto editor = std::make_unique<Editor>("BENCH{ENTER}", folder.path);
        bench.ResumeTiming();
        sldraw::retrieve_picture(editor->state);
    }
}
BENCHMARK(retrieve_ega_picture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
