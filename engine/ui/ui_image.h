#pragma once
// UIImage: a sprite drawn on a canvas (named so to stay apart from eng::Image, the CPU pixels of
// engine/render). Without a sprite it is a plain rectangle of its colour. Ways to draw:
//
//   Simple  the sprite stretched over the rectangle (preserveAspect: fitted inside it instead).
//   Sliced  nine pieces: the corners keep their size, the edges and the centre stretch (border in sprite
//           pixels, see SetBorder) — rounded panels of any size.
//   Tiled   the sprite repeated at its native size from the rectangle's bottom-left corner; the last row and
//           column are cut. pixelsPerUnitMultiplier > 1 makes the tiles smaller.
//   Filled  part of the sprite by fillAmount (0..1): Horizontal / Vertical from an edge, Radial90 from a
//           corner, Radial180 from an edge's middle, Radial360 around the centre, clockwise or not, from the
//           origin fillOrigin names (the Origin* enumerations below).
//
// Native size: a sprite of pixelsPerUnit 100 is as many canvas units as it has pixels (SetNativeSize).
//
//     auto* bar = go->AddComponent<UIImage>();
//     bar->SetSprite(barSprite);
//     bar->SetType(UIImage::Type::Filled);
//     bar->SetFillMethod(UIImage::FillMethod::Horizontal);
//     bar->SetFillAmount(0.25f);
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Type type() const { return type_; }
    void SetType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    /// One of the Origin* values of the fill method, as an int (Radial360: Bottom 0, Right 1, Top 2, Left 3).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    template <class E> void SetFillOrigin(E origin) { SetFillOrigin(int(origin)); }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);

    /// Slice borders in sprite pixels: left, bottom, right, top (x, y, z, w).
    Vec4 border() const { return border_; }
    void SetBorder(Vec4 border);
    /// Sliced: whether the centre piece is drawn.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    /// Divides tile size and slice borders (2 = tiles half as large).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);

    /// Canvas units per sprite pixel: 100 / sprite pixelsPerUnit (100 = the canvas's reference
    /// pixels per unit), so a 100-pixel-per-unit sprite has one unit per pixel.
    float unitsPerSpritePixel() const;
    /// The sprite's size in canvas units (0 without a sprite).
    Vec2 NativeSize() const;
    /// Sizes the rectangle to NativeSize (whatever the anchors); nothing without a sprite.
    void SetNativeSize();

    const Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    /// A sprite over a texture that was resized since (a scratch texture) has new texture coordinates.
    bool MeshOutdated(float pixelsPerUnit) const override;

private:
    Rect DrawRect() const;
    void Simple(UIMesh& mesh, const Rect& r) const;
    void Sliced(UIMesh& mesh, const Rect& r) const;
    void Tiled(UIMesh& mesh, const Rect& r) const;
    void Filled(UIMesh& mesh, const Rect& r) const;
    void Radial(UIMesh& mesh, const Rect& r, Vec2 pivot, float startDegrees, float rangeDegrees) const;
    Rect SpriteUv() const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    Vec4 border_{};
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
    Rect builtUv_{};
};

} // namespace eng
