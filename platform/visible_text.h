#pragma once
// Text from a source file on its way to a Linux terminal or log (error messages, echoed
// lines): control characters shown as escapes instead of acting on the terminal.
#include <string>
#include <string_view>

namespace platform {

// `text` with every control character written as \xNN: the codes below 32, 127, and the
// C1 controls 128-159, whether they stand as single bytes or in UTF-8 form (C2 80-9F);
// so is any byte that does not begin a whole UTF-8 character. Everything else, UTF-8
// characters included, is kept as it is.
std::string visible_text(std::string_view text);

}  // namespace platform
