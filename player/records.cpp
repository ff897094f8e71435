/*
 * Reading helpers for the set's record files. decode adds the encoding offset back to every byte.
 * written tells a record the compiler wrote from one that is cut short or all zero bytes.
 * text_lines splits an encoded text field into decoded lines. for_each_written reads a file in
 * pieces of up to 4096 records and hands each written record to a callback together with its
 * number.
 */
#include "player/records.h"

#include <algorithm>

#include "game_files/layout.h"

namespace slplay {

namespace {
// Records read at once while going through a whole file.
constexpr long long records_a_piece = 4096;
constexpr char plain_blank = ' ';
}  // namespace

std::string decode(std::string_view encoded) {
    std::string text(encoded);
    // The sum is converted back to char, so a byte wraps around modulo 256.
    for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) + game_files::encoding_offset);
    return text;
}

bool written(std::string_view record, int record_length) {
    if (record.size() < static_cast<std::size_t>(record_length)) return false;
    // Only all-zero records are left out; a record made only of blanks counts as written.
    return std::any_of(record.begin(), record.end(), [](char c) { return c != '\0'; });
}

std::vector<std::string> text_lines(std::string_view encoded_field) {
    // The line end and the closing mark are turned into their encoded form once, so the field is
    // searched as stored and decoded only one line at a time.
    constexpr char encoded_line_end = game_files::text_line_end - game_files::encoding_offset;
    constexpr char encoded_closing_mark = game_files::closing_line_mark - game_files::encoding_offset;
    std::vector<std::string> lines;
    while (!encoded_field.empty()) {
        const std::size_t end = encoded_field.find(encoded_line_end);
        if (end == std::string_view::npos) {
            // No CR: the field's end cut the text, or this is the fill after it (plain blanks,
            // which no text leaves behind without its closing line).
            const bool fill = std::all_of(encoded_field.begin(), encoded_field.end(), [](char c) { return c == plain_blank; });
            if (!fill) lines.push_back(decode(encoded_field));
            break;
        }
        const std::string_view line = encoded_field.substr(0, end);
        // The first line that starts with the closing mark ends the text; that line and everything
        // after it are dropped.
        if (!line.empty() && line.front() == encoded_closing_mark) break;
        lines.push_back(decode(line));
        encoded_field.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && text.back() == plain_blank) text.remove_suffix(1);
    return text;
}

void for_each_written(const platform::RecordInput& file,
                      const std::function<void(long long number, std::string_view record)>& each) {
    const long long count = file.record_count();
    const auto length = static_cast<std::size_t>(file.record_length());
    for (long long first = 1; first <= count; first += records_a_piece) {
        // The last piece holds only what is left: with 5000 records, the first piece reads records
        // 1 to 4096 and the second reads 4097 to 5000, which is 904 records.
        const std::string piece = file.read(first, std::min(records_a_piece, count - first + 1));
        // A piece's trailing bytes shorter than one record are skipped; a record's number is the
        // piece's first number plus its offset divided by the record length.
        for (std::size_t at = 0; at + length <= piece.size(); at += length) {
            const std::string_view record(piece.data() + at, length);
            if (written(record, file.record_length())) each(first + static_cast<long long>(at / length), record);
        }
    }
}

}  // namespace slplay
