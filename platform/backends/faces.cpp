/*
 * Keeps the faces in one fixed table and answers lookups by name and the list of names used in
 * messages. Each entry pairs a check with a start function. The check gives a reason the face
 * cannot start, or nothing when it can. The start function builds the backend from FaceSettings.
 * Only the headless entry reads the settings, taking their key script; it has no check at all.
 */
#include "platform/backends/faces.h"

#include <unistd.h>

#include "platform/backends/headless_backend.h"
#include "platform/backends/terminal_backend.h"
#include "platform/backends/window_backend.h"

namespace platform {
namespace {

std::optional<std::string> terminal_unavailable() {
    // Only standard output is looked at here; standard input and TERM are checked when the
    // terminal backend itself starts, which then throws.
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    return std::nullopt;
}

std::unique_ptr<Backend> start_terminal(FaceSettings) { return std::make_unique<TerminalBackend>(); }

std::unique_ptr<Backend> start_headless(FaceSettings settings) {
    return std::make_unique<HeadlessBackend>(std::move(settings.script));
}

std::unique_ptr<Backend> start_window(FaceSettings) { return make_window_backend(); }

const Face registered[] = {
    {"terminal", true, terminal_unavailable, start_terminal},
    {"headless", true, nullptr, start_headless},
    {"window", true, window_unavailable_reason, start_window},
};

}  // namespace

std::span<const Face> faces() { return registered; }

const Face* face_named(std::string_view name) {
    // A linear search over the table; an unknown name gives nullptr, which callers must test.
    for (const auto& face : registered) {
        if (face.name == name) return &face;
    }
    return nullptr;
}

std::string face_names() {
    std::string names;
    for (const auto& face : registered) {
        // A separator before every name but the first gives "terminal, headless, window".
        if (!names.empty()) names += ", ";
        names += face.name;
    }
    return names;
}

}  // namespace platform
