/*
 * Draws the rectangle as one white quad carrying uvRect_, so a new uvRect_ needs a rebuild while a
 * new texture does not.
 */
#include "engine/ui/raw_image.h"

#include "engine/scene/rect_transform.h"

namespace eng {

void RawImage::SetUvRect(const Rect& uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // Only the shown part counts: a 512 pixel wide texture with a uv width of 0.5 gives 256 units.
    rt->SetSizeWithCurrentAnchors(0, float(texture_->width()) * uvRect_.width);
    rt->SetSizeWithCurrentAnchors(1, float(texture_->height()) * uvRect_.height);
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    mesh.AddQuad(rt->rect(), uvRect_, Color32{255, 255, 255, 255});
}

} // namespace eng
