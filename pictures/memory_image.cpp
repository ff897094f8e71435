/*
 * Builds and parses memory image files: a mark byte, then three little-endian words (segment,
 * offset, byte count), then the bytes. memory_image_file always writes offset 0. read_memory_image
 * checks the header against the file's length and the caller's capacity before it copies anything.
 * load_memory_image reads no more of the file than that check can need.
 */
#include "pictures/memory_image.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/binary_files.h"
#include "platform/run_time_error.h"

namespace pictures {

namespace {

namespace en = platform::error_numbers;

constexpr std::size_t segment_at = 1;
constexpr std::size_t offset_at = 3;
constexpr std::size_t length_at = 5;

// Stores the low byte first, so 0xB800 becomes 0x00 and then 0xB8; only the low 16 bits of `value`
// are kept.
void put_word(std::string& file, std::size_t at, std::size_t value) {
    file[at] = static_cast<char>(value & 0xFF);
    file[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

std::uint16_t word_at(std::string_view file, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(file[at]) |
                                      (static_cast<unsigned char>(file[at + 1]) << 8));
}

}  // namespace

std::string memory_image_file(std::uint16_t segment, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > largest_memory_image_bytes) throw std::length_error("a memory image holds at most 65535 bytes");
    std::string file(memory_image_header_bytes, '\0');
    file[0] = static_cast<char>(memory_image_mark);
    put_word(file, segment_at, segment);
    put_word(file, offset_at, 0);
    put_word(file, length_at, bytes.size());
    file.append(bytes.begin(), bytes.end());
    return file;
}

MemoryImage read_memory_image(std::string_view file, std::size_t capacity) {
    // Because the checks run in this order, an empty file reports 62 rather than 54. A wrong first
    // byte reports 54 even when the file is shorter than the header.
    if (file.empty()) throw platform::RunTimeError{en::input_past_end};
    if (static_cast<unsigned char>(file[0]) != memory_image_mark) throw platform::RunTimeError{en::bad_file_mode};
    if (file.size() < memory_image_header_bytes) throw platform::RunTimeError{en::input_past_end};
    const std::size_t length = word_at(file, length_at);
    if (length > capacity) throw platform::RunTimeError{en::illegal_function_call};
    if (file.size() - memory_image_header_bytes < length) throw platform::RunTimeError{en::input_past_end};
    MemoryImage image;
    image.segment = word_at(file, segment_at);
    image.offset = word_at(file, offset_at);
    const auto data = file.substr(memory_image_header_bytes, length);
    image.bytes.assign(data.begin(), data.end());
    return image;
}

MemoryImage load_memory_image(const platform::DosFiles& files, std::string_view dos_name, std::size_t capacity) {
    // The cap is 0xFFFF because no header can announce more. With a capacity of 14300, at most
    // 14307 bytes are read.
    const std::size_t most = memory_image_header_bytes + std::min(capacity, largest_memory_image_bytes);
    return read_memory_image(platform::read_file_start(files, dos_name, most), capacity);
}

}  // namespace pictures
