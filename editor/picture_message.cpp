/*
 * Reports a failed save or retrieve, and restores the screen through PictureCopying's destructor:
 * map mask 0x0F selects all four planes for writing again, and read map 0 reads plane 0.
 */
#include "editor/picture_message.h"

#include "editor/answer_key.h"
#include "editor/display_modes.h"
#include "editor/screen_text.h"

namespace sldraw {

namespace {
constexpr PlacedText wrong_name{19, 40, "INCORRECT FILENAME, OR SOMETHING"};
constexpr PlacedText something_else{20, 40, "ELSE WENT WRONG.  Press ENTER."};
constexpr std::uint8_t all_planes = 0x0F;
constexpr std::uint8_t first_plane = 0;
}  // namespace

void picture_message(EditorState& state) {
    auto& console = state.pc.console;
    console.beep();
    console.print_at(wrong_name);
    console.print_at(something_else);
    // The key itself is ignored; any key dismisses the message.
    answer_key(console);
}

PictureCopying::~PictureCopying() {
    remove_drawing_clip(state_);
    state_.pc.console.set_map_mask(all_planes);
    state_.pc.console.set_read_map(first_plane);
}

}  // namespace sldraw
