#pragma once
// The commands of the main loop, each in a file of its own. Every one takes the editor
// state as the user left it, changes it and the screen, and returns to the main loop.
#include "editor/editor_state.h"

namespace sldraw {

void freehand_drawing(EditorState& state);  // D
void erase_drawing_area(EditorState& state);  // E
void box_tool(EditorState& state);          // B
void line_tool(EditorState& state);         // L
void character_charts(EditorState& state);  // C in character mode
void mode_change(EditorState& state);       // G
void quit(EditorState& state);              // Q: ends the program when confirmed
void circle_tool(EditorState& state);       // C in modes "E" and "C"
void paint_tool(EditorState& state);        // P: fill or spray
void alter_palette(EditorState& state);     // A
void save_picture(EditorState& state);      // S
void retrieve_picture(EditorState& state);  // R

}  // namespace sldraw
