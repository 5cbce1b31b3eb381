#pragma once
// MyTextureScale: resizes a picture's pixels in place with the game's bilinear rule (the photo files and
// their thumbnails). The rule itself lives in the engine (eng::BilinearScale); this is the game's entry point
// to it, and, when a GPU texture is given, applies the new pixels to it as well.
//
//     MyTextureScale::Scale(small, 243, 180);                 // CPU pixels only
//     MyTextureScale::Scale(photo, 920, 680, shownTexture);   // and upload to the texture shown
#include "engine/render/image.h"

namespace eng {
class Texture;
}

namespace game {

class MyTextureScale {
public:
    /// Resamples `tex` to newWidth x newHeight (see eng::BilinearScale); then, if `apply` is given, uploads
    /// the new pixels to it. A size of zero or less leaves everything unchanged (one log line).
    static void Scale(eng::Image& tex, int newWidth, int newHeight, eng::Texture* apply = nullptr);
    /// Scale(texBase, ...) and returns texBase; texScale is not used.
    static eng::Image& ScaleTexture(eng::Image& texBase, const eng::Image& texScale, int newWidth, int newHeight);
};

} // namespace game
