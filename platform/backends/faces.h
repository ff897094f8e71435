#pragma once
// The faces the emulated PC can be shown through, registered by name with what they can
// show and, when one cannot start on this machine, the reason in a sentence. The
// launcher picks one from the command line or the program's preference; nothing else
// ever asks which face is showing.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/key_script.h"

namespace platform {

// What a face may need to start.
struct FaceSettings {
    std::vector<ScriptedKey> script;  // the keys of a headless run
};

struct Face {
    std::string_view name;  // as --interface names it
    bool shows_pictures;    // draws graphic modes, not only text
    // Why the face cannot start here (no terminal, no display), or nothing when it can.
    std::optional<std::string> (*unavailable)();
    // Takes over the terminal or opens the window; throws std::runtime_error with the
    // reason when that fails after all.
    std::unique_ptr<Backend> (*start)(FaceSettings settings);
};

std::span<const Face> faces();
const Face* face_named(std::string_view name);
// "terminal, headless, ..." for messages.
std::string face_names();

}  // namespace platform
