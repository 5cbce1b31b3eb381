#pragma once
// libpng's own decodes of a PNG, for tests that check ours against them; both give 8-bit RGBA rows from the
// top and an empty vector when libpng refuses the file.
//  - LibpngReadRgba: libpng's simplified API, which applies the file's gamma and colour chunks.
//  - LibpngReadRgbaNoColour: png_read_png with libpng's standard expansions (palette, low-bit grey and tRNS
//    to 8-bit RGB(A), 16-bit samples scaled to 8) and no gamma or colour handling at all, which is what the
//    game's decoder promises. (The simplified API cannot be told to leave gamma alone: it takes a 16-bit file
//    without a gAMA chunk for linear light.)
//
//     int w = 0, h = 0;
//     std::vector<uint8_t> rgba = eng::LibpngReadRgbaNoColour(bytes, w, h);
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

inline std::vector<uint8_t> LibpngReadRgba(const std::vector<uint8_t>& bytes, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    width = int(image.width);
    height = int(image.height);
    return pixels;
}

namespace libpng_reference {

struct MemoryInput {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

inline void Read(png_structp png, png_bytep out, size_t count) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (count > in->size - in->pos) png_error(png, "truncated");
    std::memcpy(out, in->data + in->pos, count);
    in->pos += count;
}

inline void Quiet(png_structp, png_const_charp) {}

// Plain data only in the setjmp frame; *pixels is sized before libpng can jump out.
inline bool ReadRows(png_structp png, png_infop info, MemoryInput* in, std::vector<uint8_t>* pixels, int* width,
                     int* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, in, Read);
    png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_SCALE_16 | PNG_TRANSFORM_GRAY_TO_RGB, nullptr);
    *width = int(png_get_image_width(png, info));
    *height = int(png_get_image_height(png, info));
    const int channels = png_get_channels(png, info);
    png_bytepp rows = png_get_rows(png, info);
    pixels->resize(size_t(*width) * size_t(*height) * 4);
    uint8_t* out = pixels->data();
    for (int y = 0; y < *height; ++y) {
        for (int x = 0; x < *width; ++x, out += 4) {
            const png_bytep sample = rows[y] + size_t(x) * channels;
            out[0] = sample[0];
            out[1] = sample[1];
            out[2] = sample[2];
            out[3] = channels == 4 ? sample[3] : 255;
        }
    }
    return true;
}

} // namespace libpng_reference

inline std::vector<uint8_t> LibpngReadRgbaNoColour(const std::vector<uint8_t>& bytes, int& width, int& height) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, libpng_reference::Quiet, libpng_reference::Quiet);
    png_infop info = png_create_info_struct(png);
    libpng_reference::MemoryInput in{bytes.data(), bytes.size(), 0};
    std::vector<uint8_t> pixels;
    const bool ok = libpng_reference::ReadRows(png, info, &in, &pixels, &width, &height);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) pixels.clear();
    return pixels;
}

} // namespace eng
