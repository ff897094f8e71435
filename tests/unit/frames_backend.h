#pragma once
// An emulated PC whose keys come frame by frame, for the editor's waiting loops.
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "editor/editor_state.h"
#include "platform/backend.h"
#include "platform/pc.h"
#include "platform/program_end.h"

namespace editor_tests {

// Hands out keys with empty frames between them (an empty entry: a frame passes without a
// key), notes how each look for a key waited, and what the display showed at a watched
// pixel or cell whenever it was presented.
class FramesBackend : public platform::Backend {
public:
    explicit FramesBackend(std::deque<std::optional<platform::Key>> keys) : keys_(std::move(keys)) {}

    void present(const platform::Display& display) override {
        if (watched_pixel) shown.push_back(display.pixel(*watched_pixel));
        if (watched_cell) shown.push_back(display.text().cell(watched_cell->y, watched_cell->x).code);
    }
    std::optional<platform::Key> next_key(std::optional<std::chrono::milliseconds> timeout, bool working) override {
        timeouts.push_back(timeout);
        workings.push_back(working);
        if (keys_.empty()) throw platform::ProgramEnd{platform::exit_status::script_used_up, "used up"};
        const auto key = keys_.front();
        keys_.pop_front();
        return key;
    }
    void beep() override {}

    std::optional<platform::PixelPoint> watched_pixel;
    std::optional<sldraw::Position> watched_cell;
    std::vector<int> shown;
    std::vector<std::optional<std::chrono::milliseconds>> timeouts;
    std::vector<bool> workings;

private:
    std::deque<std::optional<platform::Key>> keys_;
};

inline constexpr platform::Key enter = platform::keys::character(13);

struct Editor {
    explicit Editor(std::deque<std::optional<platform::Key>> keys, platform::Adapter adapter = platform::Adapter::ega)
        : backend(std::move(keys)), pc(backend, adapter), state(pc) {}
    FramesBackend backend;
    platform::Pc pc;
    sldraw::EditorState state;
};

}  // namespace editor_tests
