#pragma once
// RawImage: a texture drawn over the rectangle as it is, with no sprite: a render target's picture (the
// photo preview), a texture made at run time (the garment capture). uvRect picks the part of the texture
// shown (x, y from the bottom-left, in 0..1; larger than 1 repeats where the texture's wrap mode repeats).
// Without a texture it draws the material's _MainTex, else a plain rectangle of its colour.
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv);
    /// Sizes the rectangle to the texture's pixels (one canvas unit per pixel).
    void SetNativeSize();

    const Texture* mainTexture() const override { return texture_.get(); }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace eng
