#pragma once
// Key scripts for headless runs: a character types itself, {ENTER} {ESC} {BS} {TAB} {UP}
// {DOWN} {LEFT} {RIGHT} {HOME} {END} {PGUP} {PGDN} {INS} {DEL} {F1}..{F10} name keys,
// {{ is a literal brace, and {AHEAD} marks the next key as typed ahead, so that a poll
// made while the program works can see it.
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/keyboard/key.h"

namespace platform {

struct ScriptedKey {
    Key key;
    bool ahead = false;
};

struct KeyScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws KeyScriptError naming the first unknown key name.
std::vector<ScriptedKey> parse_key_script(std::string_view script);

}  // namespace platform
