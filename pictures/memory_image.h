#pragma once
// Memory images (.GR0-.GR4): bytes of video memory behind a 7-byte header that says where
// they were taken from and how many follow.
//   offset 0  1 byte   0xFD, the mark of a memory image
//   offset 1  2 bytes  the segment, little-endian (0xA000 EGA, 0xB800 CGA)
//   offset 3  2 bytes  the offset in that segment: 0
//   offset 5  2 bytes  how many bytes follow, little-endian
//   offset 7           the bytes, in memory order
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"

namespace pictures {

inline constexpr std::uint8_t memory_image_mark = 0xFD;
inline constexpr std::size_t memory_image_header_bytes = 7;
// The most bytes a header can announce.
inline constexpr std::size_t largest_memory_image_bytes = 0xFFFF;

struct MemoryImage {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    std::vector<std::uint8_t> bytes;
};

// The whole file for `bytes` taken from offset 0 of `segment`. At most
// largest_memory_image_bytes (std::length_error beyond).
std::string memory_image_file(std::uint16_t segment, std::span<const std::uint8_t> bytes);

// The image a file holds, trusting its header only as far as the file and the memory go:
// refused with RunTimeError when the file does not begin with the mark (54, bad file
// mode), when it announces more bytes than `capacity`, the room in video memory they are
// meant for (5, illegal function call), or when it ends before the bytes it announces (62,
// input past end). Bytes behind the announced ones are ignored.
MemoryImage read_memory_image(std::string_view file, std::size_t capacity);

// The same, from the file `dos_name` (its failures to open or read as RunTimeError too).
// No more of the file is read than the header and `capacity` bytes.
MemoryImage load_memory_image(const platform::DosFiles& files, std::string_view dos_name, std::size_t capacity);

}  // namespace pictures
