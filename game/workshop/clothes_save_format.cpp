/*
 * Works out the sizes and names of a garment's saved pictures and cuts those pictures from the
 * photographed canvas, keeping no state between calls. The window size feeds the display scale,
 * and the target height feeds the capture's origin. The three picture functions share one path:
 * copy the garment's own piece, check that the capture can be read, then overwrite only the colour
 * bytes. A capture that fails the check therefore still gives a picture, in the piece's own
 * colours.
 */
#include "game/workshop/clothes_save_format.h"

#include <algorithm>
#include <cmath>

#include "engine/base/rounding.h"
#include "engine/render/texture_scale.h"

namespace game {
namespace {

constexpr float kPi = 3.1415927f;

/// Copies red, green and blue of capture pixel (x, y), clamped to the window, into `dst`; alpha stays.
inline void CopyColour(const eng::Image& capture, CaptureWindowSize window, int x, int y, uint8_t* dst) {
    // Window and capture must both be at least one pixel wide and high, because std::clamp is
    // undefined when its upper bound is below its lower one; callers test Usable first.
    x = std::clamp(x, 0, std::min(window.x, capture.width()) - 1);
    y = std::clamp(y, 0, std::min(window.y, capture.height()) - 1);
    const uint8_t* src = capture.Row(y) + size_t(x) * 4;
    dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
}

/// `out` = `piece` as RGBA (its alpha is kept by every extraction).
void StartFrom(const eng::Image& piece, eng::Image& out) {
    out.Resize(piece.width(), piece.height(), eng::PixelFormat::RGBA32);
    if (piece.format() == eng::PixelFormat::RGBA32) {
        // Size and format are equal here, so the whole buffer can be copied at once.
        out.bytes() = piece.bytes();
        return;
    }
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            out.SetPixel32(x, y, piece.GetPixel32(x, y));
}

bool Usable(const eng::Image& capture, CaptureWindowSize window) {
    return !capture.empty() && capture.format() == eng::PixelFormat::RGBA32 && window.x > 0 && window.y > 0;
}

} // namespace

CaptureWindowSize ClothesSaveFormat::SafeAreaSize(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {kWindowWidth, 0};
    const float S = float(screenWidth), H = float(screenHeight);
    // On wide screens x carries H / S, which cancels in y, so the height stays at 913 * 1920 /
    // 2048, about 856. On squarer screens x stops at 1328 and the height grows with H / S: 2048 x
    // 1536 gives 913 / 1328 * 1920 * 0.75 = 990.
    const float x = H * kReferenceScreen <= S * kReferenceWide ? kReferenceScreen * H / S : kReferenceWide;
    const float y = kReferenceHeight / x * kReferenceCanvasWidth * H / S;
    return {kWindowWidth, eng::RoundToInt(y)};
}

float ClothesSaveFormat::SafeScaleRatio(CaptureWindowSize window, int borderWidth, int borderHeight) {
    if (borderWidth <= 0 || borderHeight <= 0) return 1;
    // The tighter side decides: a 1100 x 1070 frame in a 990 x 856 window gives min(0.9, 0.8) =
    // 0.8.
    return std::min(float(window.x) / float(borderWidth), float(window.y) / float(borderHeight));
}

int ClothesSaveFormat::CaptureTargetHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 0;
    return eng::RoundToInt(float(screenHeight) * kReferenceCanvasWidth / float(screenWidth));
}

void ClothesSaveFormat::CaptureOrigin(int targetHeight, int w, int h, eng::Vec2 canvas, int& left, int& bottom) {
    // For a canvas at (-250, 0) and a 990 x 856 window in a target 864 high, left is -250 + 465 =
    // 215 and bottom is 4.
    left = int(canvas.x) + (int(kReferenceCanvasWidth) - w) / 2;
    // floor rounds down below zero too: a window 3 taller than the target gives -2, where a plain
    // cast would give -1.
    bottom = int(std::floor(float(targetHeight - h) * 0.5f - canvas.y));
}

void ClothesSaveFormat::IconSize(int width, int height, int& outWidth, int& outHeight) {
    if (width <= 0 || height <= 0) {
        outWidth = outHeight = 0;
        return;
    }
    if (width > height) {
        outWidth = kIconSide;
        // A 990 x 856 garment becomes 136 x 118; the minimum of 1 keeps a very thin one from
        // rounding to nothing.
        outHeight = std::max(1, eng::RoundToInt(float(height) * kIconSide / float(width)));
    } else {
        outHeight = kIconSide;
        outWidth = std::max(1, eng::RoundToInt(float(width) * kIconSide / float(height)));
    }
}

std::string ClothesSaveFormat::FileName(int garmentIndex, const std::string& slot, int64_t ticks) {
    return std::to_string(garmentIndex) + "_" + slot + "_" + std::to_string(ticks) + ".png";
}

std::string ClothesSaveFormat::FilePath(const std::string& dataFolder, const std::string& folderName,
                                        const std::string& kind, const std::string& fileName) {
    std::string base = dataFolder;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/" + folderName + "/" + kind + "/" + fileName;
}

std::string ClothesSaveFormat::PieceNameOfIcon(const std::string& iconName, const std::string& slot) {
    const size_t underscore = iconName.find('_');
    if (underscore == std::string::npos || iconName.compare(underscore, 6, "_Icon_") != 0) return "";
    // The tail starts at the underscore after "Icon", so the slot goes in without adding one.
    return iconName.substr(0, underscore + 1) + slot + iconName.substr(underscore + 5);
}

void ClothesSaveFormat::ExtractSleeve(const eng::Image& capture, CaptureWindowSize window, const eng::Image& piece,
                                      eng::Vec2 offset, float angleDegrees, eng::Image& out) {
    StartFrom(piece, out);
    if (!Usable(capture, window)) return;
    const float a = angleDegrees * kPi / 180.0f;
    const float s = std::sin(a), c = std::cos(a);
    const int w = piece.width(), h = piece.height();
    // The centre of a row of n pixels lies at (n - 1) / 2, here and for u and v below, so piece
    // and capture turn about matching middles.
    const float cx = float(capture.width() - 1) * 0.5f + offset.x;
    const float cy = float(capture.height() - 1) * 0.5f + offset.y;
    for (int j = 0; j < h; ++j) {
        uint8_t* row = out.Row(j);
        const float v = float(j) - float(h - 1) * 0.5f;
        for (int i = 0; i < w; ++i) {
            const float u = float(i) - float(w - 1) * 0.5f;
            // Each piece pixel looks up its source, so the turned sleeve has no holes. At 90
            // degrees the pixel 10 right of the piece's middle reads 10 rows above the sleeve's
            // centre.
            CopyColour(capture, window, eng::RoundToInt(cx + (c * u - s * v)), eng::RoundToInt(cy + (s * u + c * v)),
                       row + size_t(i) * 4);
        }
    }
}

void ClothesSaveFormat::ExtractBody(const eng::Image& capture, CaptureWindowSize window, const eng::Image& piece,
                                    int offsetX, int offsetY, eng::Image& out) {
    StartFrom(piece, out);
    if (!Usable(capture, window)) return;
    // Negative when the piece is larger than the capture; CopyColour then repeats the edge pixels.
    const int dx = eng::RoundToInt(float(capture.width() - piece.width()) * 0.5f);
    const int dy = eng::RoundToInt(float(capture.height() - piece.height()) * 0.5f);
    for (int j = 0; j < piece.height(); ++j) {
        uint8_t* row = out.Row(j);
        for (int i = 0; i < piece.width(); ++i)
            CopyColour(capture, window, offsetX + dx + i, offsetY + dy + j, row + size_t(i) * 4);
    }
}

void ClothesSaveFormat::BuildIcon(const eng::Image& capture, const eng::Image& base, eng::Image& out) {
    StartFrom(base, out);
    const CaptureWindowSize window{capture.width(), capture.height()};
    if (Usable(capture, window))
        for (int j = 0; j < base.height(); ++j) {
            uint8_t* row = out.Row(j);
            // Pixels are matched from the lower left corner without centring, so `base` has to be
            // laid out like the capture.
            for (int i = 0; i < base.width(); ++i)
                CopyColour(capture, window, i, j, row + size_t(i) * 4);
        }
    int w = 0, h = 0;
    IconSize(out.width(), out.height(), w, h);
    if (w > 0 && h > 0) eng::BilinearScale(out, w, h);
}

} // namespace game
