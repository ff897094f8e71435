/*
 * Cuts or pads to a width: with width 5, "ab" becomes "ab   " and "abcdefg" becomes "abcde".
 */
#include "platform/files/fixed_width.h"

namespace platform {

void append_fixed_width(std::string& out, std::string_view bytes, std::size_t width) {
    const std::string_view kept = bytes.substr(0, width);
    out.append(kept);
    out.append(width - kept.size(), ' ');
}

}  // namespace platform
