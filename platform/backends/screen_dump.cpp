/*
 * Writes the final screen out two ways. screen_text gives each cell's code page 437 glyph as
 * UTF-8, one line per row. state_json adds the colours, the cursor, the current colours, the beep
 * count and how the program ended. It builds the JSON by hand, and json_string escapes the exit
 * reason. Rows and columns count from 1, as TextScreen::cell takes them.
 */
#include "platform/backends/screen_dump.h"

#include <cstdio>

#include "platform/screen/cp437.h"

namespace platform {

std::string screen_text(const TextScreen& screen) {
    std::string out;
    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column)
            append_utf8(out, cp437_glyph(screen.cell(row, column).code));
        out += '\n';
    }
    return out;
}

namespace {
std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

std::string state_json(const Console& console, int exit_status, const std::string& exit_reason) {
    const TextScreen& screen = console.screen();
    std::string out = "{\n  \"rows\": [\n";
    for (int row = 1; row <= screen_rows; ++row) {
        out += "    [";
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell& cell = screen.cell(row, column);
            // Each cell becomes [code,foreground,background], for example [65,7,0].
            out.append("[").append(std::to_string(cell.code)).append(",").append(std::to_string(cell.foreground));
            out.append(",").append(std::to_string(cell.background)).append("]");
            // Commas go between cells, never after the last, and rows below are separated the same
            // way, keeping the arrays valid JSON.
            if (column < screen_columns) out += ",";
        }
        out += row < screen_rows ? "],\n" : "]\n";
    }
    out += "  ],\n";
    out += "  \"cursor\": {\"row\": " + std::to_string(screen.cursor_row()) +
           ", \"column\": " + std::to_string(screen.cursor_column()) + "},\n";
    out += "  \"colours\": {\"foreground\": " + std::to_string(screen.foreground()) +
           ", \"background\": " + std::to_string(screen.background()) + "},\n";
    out += "  \"beeps\": " + std::to_string(console.beep_count()) + ",\n";
    out += "  \"exit\": {\"status\": " + std::to_string(exit_status) +
           ", \"reason\": " + json_string(exit_reason) + "}\n}\n";
    return out;
}

}  // namespace platform
