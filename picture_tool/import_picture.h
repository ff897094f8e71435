#pragma once
// slpic import: a PNG picture made into a picture set that the editor retrieves. Nothing is
// written when the PNG cannot be read, and an existing set of that mode is replaced only with
// --force; the set's files are put in place together, so that a failure leaves the earlier
// set as it was and no new file behind.
#include "picture_tool/tool_state.h"

namespace slpic {

void import_picture(ToolState& state);

// The longest picture name the editor lets an author type (its drive and folders aside).
inline constexpr std::size_t longest_picture_name = 8;

}  // namespace slpic
