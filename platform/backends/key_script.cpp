#include "platform/backends/key_script.h"

#include <string>
#include <utility>

namespace platform {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr NamedKey named_keys[] = {
    {"ENTER", keys::character(keys::enter)},   {"ESC", keys::character(keys::escape)},
    {"BS", keys::character(keys::backspace)},  {"TAB", keys::character(keys::tab)},
    {"UP", keys::extended(keys::up)},          {"DOWN", keys::extended(keys::down)},
    {"LEFT", keys::extended(keys::left)},      {"RIGHT", keys::extended(keys::right)},
    {"HOME", keys::extended(keys::home)},      {"END", keys::extended(keys::end)},
    {"PGUP", keys::extended(keys::page_up)},   {"PGDN", keys::extended(keys::page_down)},
    {"INS", keys::extended(keys::insert)},     {"DEL", keys::extended(keys::del)},
    {"F1", keys::extended(keys::f1)},          {"F2", keys::extended(keys::f1 + 1)},
    {"F3", keys::extended(keys::f1 + 2)},      {"F4", keys::extended(keys::f1 + 3)},
    {"F5", keys::extended(keys::f1 + 4)},      {"F6", keys::extended(keys::f1 + 5)},
    {"F7", keys::extended(keys::f1 + 6)},      {"F8", keys::extended(keys::f1 + 7)},
    {"F9", keys::extended(keys::f1 + 8)},      {"F10", keys::extended(keys::f1 + 9)},
};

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
        if (i + 1 < script.size() && script[i + 1] == '{') {
            add(keys::character('{'));
            ++i;
            continue;
        }
        std::size_t close = script.find('}', i);
        if (close == std::string_view::npos) throw KeyScriptError("unclosed { in key script");
        std::string_view name = script.substr(i + 1, close - i - 1);
        i = close;
        if (name == ahead_mark) {
            ahead = true;
            continue;
        }
        bool found = false;
        for (const auto& named : named_keys) {
            if (named.name == name) {
                add(named.key);
                found = true;
                break;
            }
        }
        if (!found) throw KeyScriptError("unknown key {" + std::string(name) + "} in key script");
    }
    return result;
}

}  // namespace platform
