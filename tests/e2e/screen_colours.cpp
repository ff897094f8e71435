/*
 * Turns the "rows" array of a state dump into one text line per screen row, listing runs of cells
 * that share a colour pair. row_numbers pulls every whole number between the "rows" and "cursor"
 * keys and insists on 25 × 80 × 3 of them. colour_runs reads each cell's foreground and background
 * from that flat list and cuts a new run wherever the pair changes.
 */
#include "screen_colours.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

constexpr int rows = 25;
constexpr int columns = 80;
constexpr int numbers_per_cell = 3;  // code, foreground, background

// The whole numbers of the dump's "rows" array, in order.
std::vector<int> row_numbers(const std::string& state_json) {
    const std::size_t start = state_json.find("\"rows\"");
    const std::size_t end = state_json.find("\"cursor\"");
    if (start == std::string::npos || end == std::string::npos || end < start)
        throw std::runtime_error("the state dump has no \"rows\" before its \"cursor\"");
    std::vector<int> numbers;
    for (std::size_t i = start; i < end; ++i) {
        // Any non-digit character ends a number and is skipped, so brackets, commas and blanks all
        // act as separators.
        if (!std::isdigit(static_cast<unsigned char>(state_json[i]))) continue;
        int value = 0;
        // The loop leaves i on the non-digit that ended the number, and the outer ++i steps past
        // it; that character is not a digit, so nothing is lost.
        for (; i < end && std::isdigit(static_cast<unsigned char>(state_json[i])); ++i)
            value = value * 10 + (state_json[i] - '0');
        numbers.push_back(value);
    }
    if (numbers.size() != static_cast<std::size_t>(rows * columns * numbers_per_cell))
        throw std::runtime_error("the state dump's \"rows\" do not hold 25 rows of 80 cells");
    return numbers;
}

std::string run_text(int first, int last, int foreground, int background) {
    std::string text = std::to_string(first);
    // A one-cell run shows only its column: run_text(5, 5, 7, 0) gives "5 7 on 0", while
    // run_text(1, 5, 23, 0) gives "1-5 23 on 0".
    if (last > first) text += "-" + std::to_string(last);
    return text + " " + std::to_string(foreground) + " on " + std::to_string(background);
}

}  // namespace

std::string colour_runs(const std::string& state_json) {
    const std::vector<int> numbers = row_numbers(state_json);
    auto colours_at = [&](int row, int column) {
        const std::size_t cell = static_cast<std::size_t>(row * columns + column) * numbers_per_cell;
        return std::pair{numbers[cell + 1], numbers[cell + 2]};
    };
    std::string out;
    for (int row = 0; row < rows; ++row) {
        out += std::to_string(row + 1) + ":";
        int first = 0;
        // column goes one past the last cell, so at 80 the continue test fails and the final run
        // of the row is always written.
        for (int column = 1; column <= columns; ++column) {
            if (column < columns && colours_at(row, column) == colours_at(row, first)) continue;
            const auto [foreground, background] = colours_at(row, first);
            // first is 0-based and column is the exclusive end, so together they give 1-based
            // inclusive bounds: a run over cells 0 to 4 ends when column is 5 and is printed
            // "1-5".
            out += (first == 0 ? " " : "; ") + run_text(first + 1, column, foreground, background);
            first = column;
        }
        out += "\n";
    }
    return out;
}

}  // namespace e2e
