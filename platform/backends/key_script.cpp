#include "platform/backends/key_script.h"

#include <optional>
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
};

constexpr char function_key_letter = 'F';

constexpr std::string_view ahead_mark = "AHEAD";

// The key a name stands for: one of the named keys, or F1 to F10.
std::optional<Key> key_named(std::string_view name) {
    for (const auto& named : named_keys) {
        if (named.name == name) return named.key;
    }
    if (name.size() < 2 || name.front() != function_key_letter || name[1] == '0') return std::nullopt;
    int number = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9' || number > keys::function_keys) return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number > keys::function_keys) return std::nullopt;
    return keys::function_key(number);
}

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
        const auto key = key_named(name);
        if (!key) throw KeyScriptError("unknown key {" + std::string(name) + "} in key script");
        add(*key);
    }
    return result;
}

}  // namespace platform
