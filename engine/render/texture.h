#pragma once
// Texture: an image on the GPU (RGBA32 or RGB24, 8 bits per channel, no mipmaps). Rows are stored from the
// bottom, as in eng::Image and as GL reads them, so an Image uploads without flipping and texture
// coordinate (0, 0) is the bottom-left pixel. Textures are shared by reference (sprites, materials and
// render targets hold std::shared_ptr<Texture>); the GL texture lives as long as the last holder.
//
//     auto texture = eng::Texture::FromImage(image);     // nullptr (and one log line) on a bad size
//     texture->SetFilter(eng::FilterMode::Point);
//     texture->Upload(scratch);                          // same object, new size and pixels
//
// Needs a current GL context (see Window and GraphicsDevice).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/image.h"

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat, Mirror };

class Texture {
    struct Key {};

public:
    /// A width x height texture with transparent black pixels; nullptr for a size that is not positive or
    /// exceeds the GPU's limit.
    static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format = PixelFormat::RGBA32);
    /// A texture holding the image's pixels; nullptr for an empty or oversized image.
    static std::shared_ptr<Texture> FromImage(const Image& image);
    /// Takes over the GL texture `glName`, width x height pixels of `format`, made in a context that shares
    /// this one's textures (TextureUploader) with the default filter and wrap (bilinear, clamp).
    static std::shared_ptr<Texture> Adopt(uint32_t glName, int width, int height, PixelFormat format);
    /// For a thread with a context of its own (TextureUploader): a GL texture holding the image, with the
    /// default filter and wrap, made in the calling thread's current context without touching the main
    /// thread's GL state; 0 when the driver refuses.
    static uint32_t MakeGlTextureInCurrentContext(const Image& image);
    /// A width x height texture whose pixels are not set yet, for a caller that writes every row (UploadRows)
    /// before it is drawn: a large picture then reaches the GPU a strip at a time. nullptr as for Create.
    static std::shared_ptr<Texture> CreateUnfilled(int width, int height, PixelFormat format);

    explicit Texture(Key) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the whole texture with the image, taking its size and format. False (texture unchanged) for
    /// an empty or oversized image.
    bool Upload(const Image& image);
    /// Writes a block at (x, y) from the bottom-left; false if it does not fit inside the texture or its
    /// format differs.
    bool UploadRegion(int x, int y, const Image& block);
    /// Writes `rows` rows of `image`, which has the texture's size and format, from row `firstRow` (counted
    /// from the bottom) to the same rows of the texture; false if it does not match or the rows fall outside.
    bool UploadRows(const Image& image, int firstRow, int rows);
    /// New size and format; the pixels become transparent black. Keeps filter and wrap.
    bool Resize(int width, int height, PixelFormat format);
    bool Resize(int width, int height) { return Resize(width, height, format_); }

    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap) { SetWrap(wrap, wrap); }
    void SetWrap(WrapMode u, WrapMode v);
    FilterMode filter() const { return filter_; }
    WrapMode wrapU() const { return wrapU_; }
    WrapMode wrapV() const { return wrapV_; }

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    /// The GL texture name (for the renderer).
    uint32_t glName() const { return name_; }

    std::string name;

private:
    /// Storage for width x height pixels: `pixels` when given, else transparent black, or left unset when
    /// `fill` is false.
    bool Allocate(int width, int height, PixelFormat format, const void* pixels, bool fill = true);

    uint32_t name_ = 0;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA32;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrapU_ = WrapMode::Clamp;
    WrapMode wrapV_ = WrapMode::Clamp;
};

} // namespace eng
