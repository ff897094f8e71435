#pragma once
// The steps of the compiler, numbered so that the general error screen can say where a
// run-time failure happened. The program sets the step as it enters each one.

namespace sloom {

enum class Step : int {
    start_up = 100,
    start_sequence = 110,
    start_screen = 120,
    print_menu = 130,
    printing = 140,
    compile_dialog = 200,
    listing_sources = 210,
    checking_source = 220,
    questions = 230,
    totals = 240,
    closing_set = 250,
    opening_source = 300,
    opening_set = 310,
    dispatching = 320,
    including = 330,
    ending_include = 340,
    writing_header = 350,
    word_group = 400,
    command_entry = 450,
    command_body = 460,
    location = 500,
    message = 550,
    message_file_name = 560,
    object = 600,
    remarks = 650,
    serial_name = 660,
    graphics_indicator = 670,
};

}  // namespace sloom
