#pragma once
// The glyphs of code page 437, so that every byte of the emulated screen shows as a
// picture and never reaches a host terminal as a control code.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The Unicode character that shows `code`; code 0 shows as a blank.
char32_t cp437_glyph(std::uint8_t code);
// The code page 437 byte whose glyph is `glyph`, if there is one.
std::optional<std::uint8_t> cp437_byte(char32_t glyph);
// Appends the UTF-8 form of `glyph` to `out`.
void append_utf8(std::string& out, char32_t glyph);

}  // namespace platform
