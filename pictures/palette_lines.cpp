/*
 * Writes the fifteen colour values, each as the number form of its float followed by CR LF.
 */
#include "pictures/palette_lines.h"

#include "platform/numbers/numbers.h"

namespace pictures {

std::string palette_lines_file(std::span<const int, palette_line_count> values) {
    std::string file;
    for (const int value : values) file += platform::number_form(static_cast<float>(value)) + "\r\n";
    return file;
}

}  // namespace pictures
