#include "pictures/character_picture.h"

#include "platform/files/binary_files.h"

namespace pictures {

namespace {

constexpr std::string_view line_end = "\r\n";
constexpr char ctrl_z = 26;
constexpr std::size_t most_bytes_read = std::size_t{1} << 16;

// The row from `at` on as a text line: up to its line end, which is passed over. A Ctrl-Z
// that ends the file ends the line, as in every text file.
std::string text_line(std::string_view file, std::size_t& at) {
    const std::size_t end = file.find_first_of(line_end, at);
    std::string line(file.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) {
        if (!line.empty() && line.back() == ctrl_z) line.pop_back();
        at = file.size();
        return line;
    }
    at = end + 1;
    if (file[end] == '\r' && at < file.size() && file[at] == '\n') ++at;
    return line;
}

}  // namespace

std::string character_picture_file(std::span<const std::string> rows) {
    std::string file;
    for (const std::string& row : rows) file += row + std::string(line_end);
    return file;
}

std::vector<std::string> read_character_picture(std::string_view file) {
    constexpr auto width = static_cast<std::size_t>(character_picture_columns);
    std::vector<std::string> rows;
    std::size_t at = 0;
    while (rows.size() < static_cast<std::size_t>(character_picture_rows)) {
        const std::string_view rest = file.substr(at);
        // Nothing left but the Ctrl-Z that may end a text file.
        if (rest.empty() || rest == std::string_view(&ctrl_z, 1)) break;
        const std::string_view after_row = rest.size() >= width ? rest.substr(width) : std::string_view();
        if (rest.size() >= width && (after_row.empty() || after_row.starts_with(line_end))) {
            rows.emplace_back(rest.substr(0, width));
            at += width + (after_row.empty() ? 0 : line_end.size());
        } else {
            rows.push_back(text_line(file, at));
        }
    }
    return rows;
}

std::vector<std::string> load_character_picture(const platform::DosFiles& files, std::string_view dos_name) {
    return read_character_picture(platform::read_file_start(files, dos_name, most_bytes_read));
}

}  // namespace pictures
