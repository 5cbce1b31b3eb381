#pragma once
// Image: CPU-side pixels (RGB24 or RGBA32), stored row by row from the bottom (index x + y * width), so
// pixel rules read the same as on screen with y up. PNG files keep their rows from the top; png_codec.h
// flips them on the way in and out. Images are values: copy them, move them, resize them in place (the
// storage is kept when it is large enough, so a scratch image can be reused without reallocating).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace eng {

enum class PixelFormat { RGB24, RGBA32 };

inline int BytesPerPixel(PixelFormat f) {
    return f == PixelFormat::RGB24 ? 3 : 4;
}

class Image {
public:
    Image() = default;
    /// A width x height image, all pixels zero (transparent black).
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA32);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    /// Changes the size (and format); every pixel becomes zero. Keeps capacity, so shrinking and growing back
    /// does not reallocate. A negative size counts as zero.
    void Resize(int width, int height, PixelFormat format);
    void Resize(int width, int height) { Resize(width, height, format_); }

    /// Pixel access with (0, 0) at the bottom-left; out-of-range reads return clear, writes are ignored.
    /// RGB24 pixels read with alpha 255; writing to RGB24 drops alpha.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

    /// Whole image or a block, row by row from the bottom (block index x + y * blockWidth). Block pixels
    /// outside the image read as clear and are not written; a pixel vector that is too short is rejected
    /// with a log line.
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& pixels);
    std::vector<Color32> GetPixels32(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& pixels);
    void Fill(Color32 c);

    /// Raw bytes, rows from the bottom, tightly packed.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }
    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    size_t stride() const { return size_t(width_) * BytesPerPixel(format_); }
    /// Start of row y (0 = bottom row); nullptr when y is out of range.
    uint8_t* Row(int y) { return y >= 0 && y < height_ ? bytes_.data() + size_t(y) * stride() : nullptr; }
    const uint8_t* Row(int y) const { return y >= 0 && y < height_ ? bytes_.data() + size_t(y) * stride() : nullptr; }

    bool operator==(const Image& o) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA32;
    std::vector<uint8_t> bytes_;
};

} // namespace eng
