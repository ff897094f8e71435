/*
 * Translates SDL key presses and typed text into the emulated PC's keys. window_key finds a key's
 * row in a fixed table, which gives the PC scan code for each SDL scancode and the key's group.
 * window_key_outcome uses the group and the held modifiers to decide what a press is: a PC key
 * built by pc_key_press, text to be taken from SDL's text event, an interrupt, or a full-screen
 * toggle. keys_from_text decodes SDL's UTF-8 text and turns each character that code page 437 has
 * into a character key.
 */
#include "platform/backends/window_keys.h"

#include <algorithm>

#include "platform/screen/cp437.h"

namespace platform {
namespace {

// Where a key sits decides how NumLock and typed text concern it.
enum class KeyGroup {
    main,      // types a character (unless Ctrl or Alt is held) or is Enter, Tab, Esc...
    keypad,    // the numeric keypad: NumLock or Shift turns navigation into digits
    gray,      // the navigation keys beside the keypad: Shift gives digits, NumLock does not
    function,  // F1-F12
};

// One row of the table: where SDL places the key, the PC scan code it sends, and the group that
// decides how NumLock, Shift and typed text treat it.
struct WindowKey {
    SDL_Scancode scancode;
    std::uint8_t scan;
    KeyGroup group;
};

// window_key takes the first row whose SDL scancode matches. Several SDL keys may share one PC
// scan code: backslash and the European extra key both give 43, and the gray navigation keys give
// the keypad's codes.
constexpr WindowKey window_keys[] = {
    {SDL_SCANCODE_ESCAPE, scan_codes::escape, KeyGroup::main},
    {SDL_SCANCODE_1, 2, KeyGroup::main},
    {SDL_SCANCODE_2, 3, KeyGroup::main},
    {SDL_SCANCODE_3, 4, KeyGroup::main},
    {SDL_SCANCODE_4, 5, KeyGroup::main},
    {SDL_SCANCODE_5, 6, KeyGroup::main},
    {SDL_SCANCODE_6, 7, KeyGroup::main},
    {SDL_SCANCODE_7, 8, KeyGroup::main},
    {SDL_SCANCODE_8, 9, KeyGroup::main},
    {SDL_SCANCODE_9, 10, KeyGroup::main},
    {SDL_SCANCODE_0, 11, KeyGroup::main},
    {SDL_SCANCODE_MINUS, 12, KeyGroup::main},
    {SDL_SCANCODE_EQUALS, 13, KeyGroup::main},
    {SDL_SCANCODE_BACKSPACE, scan_codes::backspace, KeyGroup::main},
    {SDL_SCANCODE_TAB, scan_codes::tab, KeyGroup::main},
    {SDL_SCANCODE_Q, 16, KeyGroup::main},
    {SDL_SCANCODE_W, 17, KeyGroup::main},
    {SDL_SCANCODE_E, 18, KeyGroup::main},
    {SDL_SCANCODE_R, 19, KeyGroup::main},
    {SDL_SCANCODE_T, 20, KeyGroup::main},
    {SDL_SCANCODE_Y, 21, KeyGroup::main},
    {SDL_SCANCODE_U, 22, KeyGroup::main},
    {SDL_SCANCODE_I, 23, KeyGroup::main},
    {SDL_SCANCODE_O, 24, KeyGroup::main},
    {SDL_SCANCODE_P, 25, KeyGroup::main},
    {SDL_SCANCODE_LEFTBRACKET, 26, KeyGroup::main},
    {SDL_SCANCODE_RIGHTBRACKET, 27, KeyGroup::main},
    {SDL_SCANCODE_RETURN, scan_codes::enter, KeyGroup::main},
    {SDL_SCANCODE_A, 30, KeyGroup::main},
    {SDL_SCANCODE_S, 31, KeyGroup::main},
    {SDL_SCANCODE_D, 32, KeyGroup::main},
    {SDL_SCANCODE_F, 33, KeyGroup::main},
    {SDL_SCANCODE_G, 34, KeyGroup::main},
    {SDL_SCANCODE_H, 35, KeyGroup::main},
    {SDL_SCANCODE_J, 36, KeyGroup::main},
    {SDL_SCANCODE_K, 37, KeyGroup::main},
    {SDL_SCANCODE_L, 38, KeyGroup::main},
    {SDL_SCANCODE_SEMICOLON, 39, KeyGroup::main},
    {SDL_SCANCODE_APOSTROPHE, 40, KeyGroup::main},
    {SDL_SCANCODE_GRAVE, 41, KeyGroup::main},
    {SDL_SCANCODE_BACKSLASH, 43, KeyGroup::main},
    // The extra key of European keyboards beside the left Shift; its layout says what it types.
    {SDL_SCANCODE_NONUSBACKSLASH, 43, KeyGroup::main},
    {SDL_SCANCODE_Z, 44, KeyGroup::main},
    {SDL_SCANCODE_X, 45, KeyGroup::main},
    {SDL_SCANCODE_C, 46, KeyGroup::main},
    {SDL_SCANCODE_V, 47, KeyGroup::main},
    {SDL_SCANCODE_B, 48, KeyGroup::main},
    {SDL_SCANCODE_N, 49, KeyGroup::main},
    {SDL_SCANCODE_M, 50, KeyGroup::main},
    {SDL_SCANCODE_COMMA, 51, KeyGroup::main},
    {SDL_SCANCODE_PERIOD, 52, KeyGroup::main},
    {SDL_SCANCODE_SLASH, 53, KeyGroup::main},
    {SDL_SCANCODE_SPACE, scan_codes::space, KeyGroup::main},
    {SDL_SCANCODE_F1, scan_codes::f1 + 0, KeyGroup::function},
    {SDL_SCANCODE_F2, scan_codes::f1 + 1, KeyGroup::function},
    {SDL_SCANCODE_F3, scan_codes::f1 + 2, KeyGroup::function},
    {SDL_SCANCODE_F4, scan_codes::f1 + 3, KeyGroup::function},
    {SDL_SCANCODE_F5, scan_codes::f1 + 4, KeyGroup::function},
    {SDL_SCANCODE_F6, scan_codes::f1 + 5, KeyGroup::function},
    {SDL_SCANCODE_F7, scan_codes::f1 + 6, KeyGroup::function},
    {SDL_SCANCODE_F8, scan_codes::f1 + 7, KeyGroup::function},
    {SDL_SCANCODE_F9, scan_codes::f1 + 8, KeyGroup::function},
    {SDL_SCANCODE_F10, scan_codes::f1 + 9, KeyGroup::function},
    {SDL_SCANCODE_F11, scan_codes::f11, KeyGroup::function},
    {SDL_SCANCODE_F12, scan_codes::f12, KeyGroup::function},
    {SDL_SCANCODE_KP_7, scan_codes::keypad_home, KeyGroup::keypad},
    {SDL_SCANCODE_KP_8, scan_codes::keypad_up, KeyGroup::keypad},
    {SDL_SCANCODE_KP_9, scan_codes::keypad_page_up, KeyGroup::keypad},
    {SDL_SCANCODE_KP_MINUS, scan_codes::keypad_minus, KeyGroup::keypad},
    {SDL_SCANCODE_KP_4, scan_codes::keypad_left, KeyGroup::keypad},
    {SDL_SCANCODE_KP_5, scan_codes::keypad_centre, KeyGroup::keypad},
    {SDL_SCANCODE_KP_6, scan_codes::keypad_right, KeyGroup::keypad},
    {SDL_SCANCODE_KP_PLUS, scan_codes::keypad_plus, KeyGroup::keypad},
    {SDL_SCANCODE_KP_1, scan_codes::keypad_end, KeyGroup::keypad},
    {SDL_SCANCODE_KP_2, scan_codes::keypad_down, KeyGroup::keypad},
    {SDL_SCANCODE_KP_3, scan_codes::keypad_page_down, KeyGroup::keypad},
    {SDL_SCANCODE_KP_0, scan_codes::keypad_insert, KeyGroup::keypad},
    {SDL_SCANCODE_KP_PERIOD, scan_codes::keypad_delete, KeyGroup::keypad},
    {SDL_SCANCODE_KP_MULTIPLY, scan_codes::keypad_multiply, KeyGroup::keypad},
    // The keypad's Enter and slash are the main keyboard's to a program.
    {SDL_SCANCODE_KP_ENTER, scan_codes::enter, KeyGroup::keypad},
    {SDL_SCANCODE_KP_DIVIDE, 53, KeyGroup::main},
    // A keyboard without a keypad moves the cursor with these; Shift makes them fast,
    // as a PC keypad does.
    {SDL_SCANCODE_HOME, scan_codes::keypad_home, KeyGroup::gray},
    {SDL_SCANCODE_UP, scan_codes::keypad_up, KeyGroup::gray},
    {SDL_SCANCODE_PAGEUP, scan_codes::keypad_page_up, KeyGroup::gray},
    {SDL_SCANCODE_LEFT, scan_codes::keypad_left, KeyGroup::gray},
    {SDL_SCANCODE_RIGHT, scan_codes::keypad_right, KeyGroup::gray},
    {SDL_SCANCODE_END, scan_codes::keypad_end, KeyGroup::gray},
    {SDL_SCANCODE_DOWN, scan_codes::keypad_down, KeyGroup::gray},
    {SDL_SCANCODE_PAGEDOWN, scan_codes::keypad_page_down, KeyGroup::gray},
    {SDL_SCANCODE_INSERT, scan_codes::keypad_insert, KeyGroup::gray},
    {SDL_SCANCODE_DELETE, scan_codes::keypad_delete, KeyGroup::gray},
};

// The table's scan code for SDL_SCANCODE_C; with Ctrl it ends the program.
constexpr std::uint8_t scan_of_c = 46;
constexpr std::uint8_t first_typed_code = 32;  // codes below are Enter, Tab, Esc and the like

// Searches the table front to back. Returns nullptr for keys it lacks, such as Pause or a modifier
// pressed alone, and callers treat those as nothing.
const WindowKey* window_key(SDL_Scancode scancode) {
    auto found = std::find_if(std::begin(window_keys), std::end(window_keys),
                              [scancode](const WindowKey& key) { return key.scancode == scancode; });
    return found != std::end(window_keys) ? &*found : nullptr;
}

// With Ctrl or Alt a key types nothing, so its meaning in the layout comes from its
// keycode: Ctrl+Z is Ctrl+Z on a French keyboard too, where Z sits elsewhere.
std::uint8_t scan_in_layout(const WindowKey& key, SDL_Keycode keycode) {
    // Only main keys whose keycode is printable ASCII (32 to '~') are looked up by meaning.
    // Keypad, gray and function keys, and keycodes outside that range such as accented letters or
    // SDL's codes for non-character keys, keep the scan code of their place.
    if (key.group != KeyGroup::main || keycode < first_typed_code || keycode > '~') return key.scan;
    // Looks for the PC key whose unshifted character is the character key for this keycode, so the
    // letter the layout shows decides the scan code.
    for (const PcKey& pc_key : pc_keys()) {
        if (pc_key.normal == keys::character(static_cast<std::uint8_t>(keycode))) return pc_key.scan;
    }
    // No PC key types this character unshifted, so the key's place decides after all.
    return key.scan;
}

// Decodes one UTF-8 sequence at `text[at]`, moving `at` past it; nullopt for a broken one.
std::optional<char32_t> next_character(std::string_view text, std::size_t& at) {
    // The caller must ensure at < text.size(). The lead byte is consumed first, so even a broken
    // sequence moves `at` forward and the caller's loop always ends.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t character = 0;
    // The lead's high bits give the number of continuation bytes (1, 2 or 3), and its low bits
    // start the value. A stray continuation byte, or a lead of 0xF8 or more, is broken.
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        character = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Each continuation byte must look like 10xxxxxx and adds six bits. For example, C3 A9 gives
    // (0x03 << 6) | 0x29 = 0xE9. On a bad or missing byte, `at` stays on it, so the next call
    // reads it again as a lead.
    for (int i = 0; i < length; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return std::nullopt;
        character = (character << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return character;
}

}  // namespace

// The same lookup with no regard to modifiers or layout. Gray keys give keypad codes, so Home and
// keypad 7 return the same scan code.
std::optional<std::uint8_t> pc_scan_of(SDL_Scancode scancode) {
    if (const WindowKey* key = window_key(scancode)) return key->scan;
    return std::nullopt;
}

WindowKeyOutcome window_key_outcome(SDL_Scancode scancode, SDL_Keycode keycode, WindowKeyState state) {
    using Kind = WindowKeyOutcome::Kind;
    const bool shift = (state.modifiers & KMOD_SHIFT) != 0;
    const bool ctrl = (state.modifiers & KMOD_CTRL) != 0;
    const bool right_alt = (state.modifiers & KMOD_RALT) != 0;
    // Right Alt counts as Alt only when the layout does not use it as AltGr; as AltGr it is left
    // free to type characters that arrive as text.
    const bool alt = (state.modifiers & KMOD_LALT) != 0 || (right_alt && !state.right_alt_is_altgr);
    const bool num_lock = (state.modifiers & KMOD_NUM) != 0;

    // Ctrl-Break sits on the Pause key, which the PC table has no entry for.
    if (scancode == SDL_SCANCODE_PAUSE && ctrl) return {Kind::interrupt};
    const WindowKey* key = window_key(scancode);
    // Keys outside the table do nothing, whatever is held.
    if (key == nullptr) return {Kind::nothing};
    // Checked before Ctrl or layout matter. Either Alt with Enter toggles full screen, even when
    // right Alt is AltGr, and the keypad's Enter does too because it shares the scan code.
    if ((alt || right_alt) && key->scan == scan_codes::enter) return {Kind::toggle_full_screen};

    // With Ctrl or Alt held, the keycode chooses the scan code through the layout. Otherwise the
    // place decides, because what the key types will arrive as text.
    const std::uint8_t scan = ctrl || alt ? scan_in_layout(*key, keycode) : key->scan;
    // Only Ctrl without Alt interrupts; Ctrl+Alt+C goes on as an ordinary key.
    if (ctrl && !alt && scan == scan_of_c) return {Kind::interrupt};
    // NumLock is passed only for keypad keys, so NumLock never changes a gray key. Shift is passed
    // for every group.
    const Modifiers held{.shift = shift, .ctrl = ctrl, .alt = alt, .num_lock = key->group == KeyGroup::keypad && num_lock};
    // pc_key_press may have nothing for this scan code with these modifiers, and then the press
    // does nothing.
    const std::optional<Key> pressed = pc_key_press(scan, held);
    if (!pressed) return {Kind::nothing};
    // A main key without Ctrl or Alt whose PC key is a plain character (code 32 or more, not
    // extended) is reported as text, so the layout's own character comes through the text event.
    // Enter, Tab, Esc and Backspace, and every keypad key including digits under NumLock, are
    // delivered as keys.
    if (key->group == KeyGroup::main && !ctrl && !alt && !pressed->extended() && pressed->code >= first_typed_code) {
        return {Kind::text};
    }
    return {Kind::key, *pressed};
}

// Walks the whole string. Broken sequences and control characters are skipped, and characters code
// page 437 lacks give nothing, so the result can be shorter than the text or empty.
std::vector<Key> keys_from_text(std::string_view utf8) {
    std::vector<Key> typed;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> character = next_character(utf8, at);
        if (!character || *character < first_typed_code) continue;
        if (const std::optional<std::uint8_t> code = cp437_byte(*character)) typed.push_back(keys::character(*code));
    }
    return typed;
}

}  // namespace platform
