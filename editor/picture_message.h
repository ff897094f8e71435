#pragma once
// What saving and retrieving pictures share: the picture message that reports a failure,
// and the guard that gives the screen back its clip and plane selections.
#include "editor/editor_state.h"

namespace sldraw {

// Beeps, says that the name was wrong or something else went wrong, and waits for a key.
void picture_message(EditorState& state);

// For as long as it lives, a save or retrieve may set a clip and select EGA planes; on
// every way out, failures included, the clip goes and all planes are selected for
// writing and plane 0 for reading again, before any message is shown.
class PictureCopying {
public:
    explicit PictureCopying(EditorState& state) : state_(state) {}
    ~PictureCopying();
    PictureCopying(const PictureCopying&) = delete;
    PictureCopying& operator=(const PictureCopying&) = delete;

private:
    EditorState& state_;
};

}  // namespace sldraw
