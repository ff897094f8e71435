/*
 * Encodes an RGB image as PNG bytes through libpng, gathered in a string, and writes bytes to a
 * file through a sibling ending in .partial that is renamed onto the target only once fully
 * written and closed. libpng's errors jump back to png_bytes's setjmp and leave as runtime_error.
 * PngWriteStructs and PartialFile free libpng's state and remove an unplaced temporary file
 * however a call ends.
 */
#include "picture_tool/png_output.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <numeric>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/files/descriptor.h"
#include "platform/files/dos_files.h"
#include "platform/run_time_error.h"

namespace slpic {

namespace {

constexpr std::string_view partial_suffix = ".partial";

// The bytes libpng writes, and what it said when it gave up (kept in a plain array: libpng
// leaves by a jump, which runs no destructors).
struct WriteContext {
    std::string* bytes = nullptr;
    char message[256] = {};
};

[[noreturn]] void on_error(png_structp png, png_const_charp text) {
    auto* context = static_cast<WriteContext*>(png_get_error_ptr(png));
    std::snprintf(context->message, sizeof context->message, "%s", text);
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, png_size_t count) {
    auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
    context->bytes->append(reinterpret_cast<const char*>(data), count);
}

void flush(png_structp) {}

struct PngWriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteStructs() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }
};

[[noreturn]] void fail_with_errno() { throw platform::RunTimeError{platform::error_number_for_errno(errno)}; }

// The temporary file, removed again unless it was put in place.
struct PartialFile {
    std::filesystem::path path;
    bool created = false;
    bool placed = false;
    ~PartialFile() {
        if (!created || placed) return;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

}  // namespace

PixelsPerUnit monitor_pixels_per_unit(const platform::ModeInfo& mode) {
    // A pixel is 4/width wide and 3/height high: across / down = 3 width / 4 height.
    const std::uint32_t across = 3 * static_cast<std::uint32_t>(mode.width_px());
    const std::uint32_t down = 4 * static_cast<std::uint32_t>(mode.height_px());
    const std::uint32_t common = std::gcd(across, down);
    return PixelsPerUnit{across / common, down / common};
}

std::string png_bytes(const platform::RgbImage& image, std::optional<PixelsPerUnit> pixels) {
    // The string is reached through a pointer set before setjmp, so libpng's appends change no
    // local that a jump could leave indeterminate.
    auto bytes = std::make_unique<std::string>();
    WriteContext context;
    context.bytes = bytes.get();
    PngWriteStructs structs;
    structs.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, on_error, on_warning);
    if (structs.png == nullptr) throw std::bad_alloc();
    structs.info = png_create_info_struct(structs.png);
    if (structs.info == nullptr) throw std::bad_alloc();
    // on_error jumps back here; the text it saved becomes the exception, and structs still frees
    // libpng's state as it leaves.
    if (setjmp(png_jmpbuf(structs.png)) != 0) throw std::runtime_error(std::string("PNG: ") + context.message);

    png_structp png = structs.png;
    png_infop info = structs.info;
    png_set_write_fn(png, &context, append, flush);
    // Eight bits a channel, no palette or interlace; image.bytes must hold height rows of width
    // times 3 bytes.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width_px), static_cast<png_uint_32>(image.height_px), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pixels) png_set_pHYs(png, info, pixels->across, pixels->down, PNG_RESOLUTION_UNKNOWN);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(image.width_px) * 3;
    for (int y = 0; y < image.height_px; ++y)
        png_write_row(png, const_cast<png_bytep>(image.bytes.data() + static_cast<std::size_t>(y) * stride));
    png_write_end(png, nullptr);
    return std::move(*bytes);
}

PngOutcome write_file_whole(const std::filesystem::path& path, const std::string& bytes, bool replace) {
    struct stat status {};
    // lstat does not follow a link, so a link at path counts as something there.
    if (::lstat(path.c_str(), &status) == 0) {
        if (!replace) return PngOutcome::exists;
        // A folder is refused even with replace; other things at path are renamed over.
        if (S_ISDIR(status.st_mode)) throw platform::RunTimeError{platform::error_numbers::path_file_access_error};
    } else if (errno != ENOENT) {
        fail_with_errno();
    }
    // A bare file name is checked against the current folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw platform::RunTimeError{platform::error_numbers::path_not_found};
    PartialFile partial;
    partial.path = path;
    partial.path += partial_suffix;
    {
        platform::Descriptor output = platform::open_for_writing(partial.path, O_WRONLY | O_CREAT | O_TRUNC);
        // Set only once the open succeeded, so a failed open leaves PartialFile nothing to remove.
        partial.created = true;
        platform::write_fully(output.fd, bytes);
        // Closing explicitly, not through the Descriptor, lets a failure that close reports throw;
        // EINTR is not treated as failure.
        if (::close(output.release()) != 0 && errno != EINTR) fail_with_errno();
    }
    // Renamed only after the data is closed, replacing any earlier file in one step.
    if (std::rename(partial.path.c_str(), path.c_str()) != 0) fail_with_errno();
    partial.placed = true;
    return PngOutcome::written;
}

}  // namespace slpic
