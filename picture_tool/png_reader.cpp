#include "picture_tool/png_reader.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace slpic {

namespace {

constexpr std::size_t signature_bytes = 8;
constexpr std::uint8_t opaque = 0xFF;

// Where libpng's bytes come from and what it said when it gave up. libpng leaves a failing
// read by a jump, not an exception, so nothing here may need a destructor: the message is
// kept in a plain array.
struct ReadContext {
    std::span<const std::uint8_t> bytes;  // the file in memory, or...
    std::FILE* file = nullptr;            // ...the file to read from
    std::size_t at = 0;
    char message[256] = {};
    char warning[128] = {};  // the first, which may say what an error leaves unsaid
};

[[noreturn]] void on_error(png_structp png, png_const_charp text) {
    auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
    if (context->warning[0] != '\0')
        std::snprintf(context->message, sizeof context->message, "%s (%s)", text, context->warning);
    else
        std::snprintf(context->message, sizeof context->message, "%s", text);
    png_longjmp(png, 1);
}

// A warning alone concerns a chunk libpng passed over, and the picture is sound; but an
// error about the header ("Invalid IHDR data") tells its reason only in warnings before it.
void on_warning(png_structp png, png_const_charp text) {
    auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
    if (context->warning[0] == '\0') std::snprintf(context->warning, sizeof context->warning, "%s", text);
}

bool take(ReadContext& context, png_bytep out, std::size_t count) {
    if (context.file != nullptr) return std::fread(out, 1, count, context.file) == count;
    if (context.bytes.size() - context.at < count) return false;
    std::memcpy(out, context.bytes.data() + context.at, count);
    context.at += count;
    return true;
}

void read_bytes(png_structp png, png_bytep out, png_size_t count) {
    if (!take(*static_cast<ReadContext*>(png_get_io_ptr(png)), out, count)) png_error(png, "the file ends early");
}

// libpng's structures, freed however the reading ends.
struct PngStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngStructs() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// Asks libpng for 8-bit red, green, blue and alpha, whatever the file holds.
void ask_for_rgba(png_structp png, png_infop info) {
    const int colour_type = png_get_color_type(png, info);
    const int bit_depth = png_get_bit_depth(png, info);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
    if (bit_depth == 16) png_set_scale_16(png);
    if ((colour_type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colour_type & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0)
        png_set_add_alpha(png, opaque, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Every pixel laid over black, four bytes a pixel becoming three, in place: the largest
// picture needs no second copy of itself.
void lay_over_black(std::vector<std::uint8_t>& pixels) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4, out += 3) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) pixels[out + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
    pixels.resize(out);
}

// The pixels' shape from the pHYs chunk, when it gives one (any unit: only the ratio counts).
void take_pixel_shape(png_structp png, png_infop info, PngPicture& picture) {
    png_uint_32 across = 0;
    png_uint_32 down = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &across, &down, &unit) == 0 || across == 0 || down == 0) return;
    // So many pixels a unit across and down: a pixel is 1/across wide and 1/down high.
    picture.pixel_width = 1.0 / across;
    picture.pixel_height = 1.0 / down;
}

// Everything between the jump target and a jump lives on the heap or in `context`, never in
// a local that the jump would leave in an unknown state.
PngPicture decode(ReadContext& context, const PngLimits& limits) {
    std::uint8_t signature[signature_bytes] = {};
    if (!take(context, signature, signature_bytes) || png_sig_cmp(signature, 0, signature_bytes) != 0)
        throw PngReadError("not a PNG file");

    PngStructs structs;
    structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, on_error, on_warning);
    if (structs.png == nullptr) throw std::bad_alloc();
    structs.info = png_create_info_struct(structs.png);
    if (structs.info == nullptr) throw std::bad_alloc();
    auto picture = std::make_unique<PngPicture>();
    auto rows = std::make_unique<std::vector<png_bytep>>();
    if (setjmp(png_jmpbuf(structs.png)) != 0) throw PngReadError(context.message);

    png_structp png = structs.png;
    png_infop info = structs.info;
    png_set_read_fn(png, &context, read_bytes);
    png_set_sig_bytes(png, signature_bytes);
    png_set_user_limits(png, limits.largest_side_px, limits.largest_side_px);
    png_set_chunk_cache_max(png, limits.most_chunks);
    png_set_chunk_malloc_max(png, limits.largest_chunk_bytes);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (std::uint64_t{width} * height > limits.most_pixels) {
        std::snprintf(context.message, sizeof context.message,
                      "%u x %u pixels is more than a picture may have (at most %llu pixels)", width, height,
                      static_cast<unsigned long long>(limits.most_pixels));
        throw PngReadError(context.message);
    }
    ask_for_rgba(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected pixel layout");
    take_pixel_shape(png, info, *picture);
    picture->width_px = static_cast<int>(width);
    picture->height_px = static_cast<int>(height);
    std::vector<std::uint8_t>& pixels = picture->rgb;  // red, green, blue and alpha until laid over black
    pixels.resize(std::size_t{width} * height * 4);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = pixels.data() + std::size_t{y} * width * 4;
    png_read_image(png, rows->data());
    // The chunks after the pixels too: a file cut short after them is refused as well.
    png_read_end(png, nullptr);
    lay_over_black(pixels);
    return std::move(*picture);
}

}  // namespace

PngPicture read_png(std::span<const std::uint8_t> bytes, const PngLimits& limits) {
    ReadContext context;
    context.bytes = bytes;
    return decode(context, limits);
}

PngPicture read_png_file(const std::filesystem::path& path, const PngLimits& limits) {
    // Opened without waiting, so that a pipe with no writer cannot hold the program up.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw PngReadError(std::string("cannot open it: ") + std::strerror(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw PngReadError("not a plain file");
    }
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        ::close(descriptor);
        throw std::bad_alloc();
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> closing(file, std::fclose);
    ReadContext context;
    context.file = file;
    try {
        return decode(context, limits);
    } catch (const PngReadError&) {
        if (std::ferror(file) != 0) throw PngReadError(std::string("cannot read it: ") + std::strerror(errno));
        throw;
    }
}

}  // namespace slpic
