/*
 * Resizes CPU pixels in place and can pass the result on to a GPU texture.
 */
#include "game/ui/my_texture_scale.h"

#include "engine/render/texture.h"
#include "engine/render/texture_scale.h"

namespace game {

void MyTextureScale::Scale(eng::Image& tex, int newWidth, int newHeight, eng::Texture* apply) {
    // Worked out before scaling, since tex changes there; a refused resize must not trigger an
    // upload.
    const bool accepted = newWidth > 0 && newHeight > 0 && !tex.empty();
    eng::BilinearScale(tex, newWidth, newHeight); // logs and changes nothing when refused
    if (accepted && apply) apply->Upload(tex);
}

eng::Image& MyTextureScale::ScaleTexture(eng::Image& texBase, const eng::Image&, int newWidth, int newHeight) {
    Scale(texBase, newWidth, newHeight);
    return texBase;
}

} // namespace game
