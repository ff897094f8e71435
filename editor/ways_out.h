#pragma once
// The exit of the editor that skips ordinary returns.

namespace sldraw {

// The program ends (the quit command confirmed, or no graphics to work with); caught
// once, by the editor's top level, which returns `status`.
struct EditorEnds {
    int status;
};

}  // namespace sldraw
