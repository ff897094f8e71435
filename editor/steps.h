#pragma once
// The steps of the editor, numbered so that the error screen can say where a run-time
// failure happened. The editor sets the step as it enters each one.

namespace sldraw {

enum class Step : int {
    start_up = 100,
    display_setup = 110,
    enter_ega = 120,
    enter_cga = 130,
    enter_character_mode = 140,
    editor_screen = 200,
    cursor_wait = 210,
    command = 220,
    colour_question = 300,
    mode_change = 310,
    erase = 320,
    quit = 330,
    line = 400,
    box = 410,
    freehand = 500,
    character_question = 510,
    character_charts = 520,
    circle = 600,
    paint = 610,
    spray = 620,
    alter_palette = 700,
    save_picture = 800,
    retrieve_picture = 810,
};

}  // namespace sldraw
