/*
 * Turns a key script into keys in one left-to-right pass: a plain byte becomes a character key,
 * "{{" a brace, and "{NAME}" a named PC key. {AHEAD} only sets a flag, which add puts on the next
 * key and then clears.
 */
#include "platform/backends/key_script.h"

#include <string>
#include <utility>

#include "platform/keyboard/pc_keyboard.h"

namespace platform {

namespace {

constexpr std::string_view ahead_mark = "AHEAD";

}  // namespace

std::vector<ScriptedKey> parse_key_script(std::string_view script) {
    std::vector<ScriptedKey> result;
    bool ahead = false;
    auto add = [&](Key key) {
        result.push_back({key, ahead});
        ahead = false;
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        char c = script[i];
        if (c != '{') {
            add(keys::character(static_cast<std::uint8_t>(c)));
            continue;
        }
        // A doubled brace is literal only where a key name would start; a lone "}" outside a name
        // types itself.
        if (i + 1 < script.size() && script[i + 1] == '{') {
            add(keys::character('{'));
            ++i;
            continue;
        }
        std::size_t close = script.find('}', i);
        if (close == std::string_view::npos) throw KeyScriptError("unclosed { in key script");
        std::string_view name = script.substr(i + 1, close - i - 1);
        // The loop's ++i then steps past the closing brace.
        i = close;
        if (name == ahead_mark) {
            ahead = true;
            // A trailing {AHEAD} marks nothing, as no key follows it.
            continue;
        }
        const PcKey* named = pc_key_by_name(name);
        // A name that exists but has no normal key is refused like an unknown one.
        if (named == nullptr || !named->normal) {
            throw KeyScriptError("unknown key {" + std::string(name) + "} in key script");
        }
        add(*named->normal);
    }
    return result;
}

}  // namespace platform
