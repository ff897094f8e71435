/*
 * Prints the location line: the label at its fixed place first, then both numbers, each
 * right-aligned to `width` and followed by a blank, carrying on from where the label ends.
 */
#include "editor/location_line.h"

#include <string>

#include "editor/screen_text.h"
#include "platform/numbers/numbers.h"

namespace sldraw {

namespace {
constexpr PlacedText location_label{16, 50, "CURRENT LOCATION: "};
}

void show_location_line(platform::Console& console, int first, int second, int width) {
    console.print_at(location_label);
    console.print(platform::right_aligned(first, width) + " " + platform::right_aligned(second, width) + " ");
}

}  // namespace sldraw
