#pragma once
// ClothesSaveFormat: the arithmetic of the garment canvas and its saved files, kept apart from the canvas so
// every rule can be checked without a GPU. The canvas (ClothesMask) calls these on its main-thread steps:
//
//     CaptureWindowSize window = ClothesSaveFormat::SafeAreaSize(2400, 1080);   // (990, 856)
//     float scale = ClothesSaveFormat::SafeScaleRatio(window, border.x, border.y);
//     ClothesSaveFormat::ExtractSleeve(capture, window, leftPiece, spreadOffset, angle, out);
//     std::string name = ClothesSaveFormat::FileName(3, "Body", ticks);        // "3_Body_<ticks>.png"
//
// The capture is an RGBA image with rows from the bottom (pixel x + y * width), as the GPU reads it. A saved
// piece takes red, green and blue from the capture and keeps the alpha of the garment's own piece, so it has
// exactly that piece's shape. Sample positions outside the capture window are clamped to its edge pixels.
#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace game {

struct CaptureWindowSize {
    int x = 0;
    int y = 0;
    bool operator==(const CaptureWindowSize&) const = default;
};

class ClothesSaveFormat {
public:
    /// The canvas layout's reference numbers: the capture window is kWindowWidth wide; its height follows
    /// the screen's shape so the garment's frame always fits above the item list.
    static constexpr int kWindowWidth = 990;
    static constexpr float kReferenceHeight = 913;
    static constexpr float kReferenceWide = 1328;
    static constexpr float kReferenceCanvasWidth = 1920;
    static constexpr float kReferenceScreen = 2048;
    /// The icon's longer side in pixels.
    static constexpr int kIconSide = 136;

    /// The capture window for a screen of width x height pixels (single precision, halves to even).
    static CaptureWindowSize SafeAreaSize(int screenWidth, int screenHeight);
    /// The display scale that fits the garment's frame into the window.
    static float SafeScaleRatio(CaptureWindowSize window, int borderWidth, int borderHeight);
    /// The render target's height for a capture: nearest(H x 1920 / S).
    static int CaptureTargetHeight(int screenWidth, int screenHeight);
    /// The left and lower edge of the capture window in the 1920-wide target, for a canvas placed at `canvas`.
    static void CaptureOrigin(int targetHeight, int w, int h, eng::Vec2 canvas, int& left, int& bottom);

    /// The icon's size for a captured garment of width x height (longer side 136).
    static void IconSize(int width, int height, int& outWidth, int& outHeight);

    /// "{I}_{slot}_{T}.png".
    static std::string FileName(int garmentIndex, const std::string& slot, int64_t ticks);
    /// "{folder}/{folderName}/{kind}/{fileName}".
    static std::string FilePath(const std::string& dataFolder, const std::string& folderName, const std::string& kind,
                                const std::string& fileName);
    /// The other piece of the garment an icon names: "3_Icon_T.png" with "Body" gives "3_Body_T.png"; "" when
    /// the name is not an icon name.
    static std::string PieceNameOfIcon(const std::string& iconName, const std::string& slot);

    /// A sleeve of the flat layout: every pixel of `piece` (size w x h) sampled from the capture at the
    /// sleeve's flat offset, turned by `angleDegrees`. `out` becomes w x h RGBA.
    static void ExtractSleeve(const eng::Image& capture, CaptureWindowSize window, const eng::Image& piece,
                              eng::Vec2 offset, float angleDegrees, eng::Image& out);
    /// The body: `piece` sampled from the capture's middle, moved by the body's offset.
    static void ExtractBody(const eng::Image& capture, CaptureWindowSize window, const eng::Image& piece, int offsetX,
                            int offsetY, eng::Image& out);
    /// The icon: the capture's colour with the alpha of the garment as worn (`base`, the capture's size), then
    /// shrunk (bilinear) to IconSize.
    static void BuildIcon(const eng::Image& capture, const eng::Image& base, eng::Image& out);
};

} // namespace game
