#pragma once
// The picture file set: a picture is kept under a name of up to eight characters, in the
// files NAME.GR0 to NAME.GR6, of which each display mode uses its own:
//   .GR0        CGA screen: memory image of the first 12,200 bytes at segment 0xB800
//   .GR1-.GR4   EGA screen: memory images of the first 14,300 bytes of bit planes 0-3
//               at segment 0xA000
//   .GR5        EGA screen: the colour values of attributes 1-15, one a line
//   .GR6        character picture: the 13 text rows of the framed drawing area
// docs/picture-files.md describes every byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pictures {

inline constexpr std::string_view cga_image_extension = ".GR0";
inline constexpr std::array<std::string_view, 4> ega_plane_extensions = {".GR1", ".GR2", ".GR3", ".GR4"};
inline constexpr std::string_view palette_extension = ".GR5";
inline constexpr std::string_view character_picture_extension = ".GR6";

// Where the memory images come from and how much of it they hold: every scan line of the
// drawing area (EGA lines 0-177 and 480 pixels of line 178; CGA even lines 0-198, the
// gap between the banks, odd lines 1-99 and 64 pixels of line 101).
inline constexpr std::uint16_t ega_segment = 0xA000;
inline constexpr std::uint16_t cga_segment = 0xB800;
inline constexpr std::size_t ega_plane_image_bytes = 14300;
inline constexpr std::size_t cga_image_bytes = 12200;

// The name of one file of the set: the picture's name as given (a drive letter and colon
// may come first) with the extension added.
inline std::string picture_file_name(std::string_view picture_name, std::string_view extension) {
    return std::string(picture_name) + std::string(extension);
}

}  // namespace pictures
