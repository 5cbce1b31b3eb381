#pragma once
// TrashItemScript: the garment picture that follows the finger while the player drags one of his own
// garments from the wardrobe's list towards the bin. It sits half a unit above the pointer (a view 10 units
// high, so the finger does not hide it); while it is within reach of the bin (squared distance 1.5 or less)
// it asks the scene for the delete confirmation, every frame it stays there; when the finger is lifted the
// scene cancels the drag (the bin stops pulsing, the list scrolls again, this object goes inactive).
//
//     proxy->scene = wardrobe;  proxy->trashBin = bin;      // set up with the scene
//     proxy->Begin(icon);                                  // the drag started on a cell
//
// The position is worked out in world units of the 2D view (x = (W / H) x ((p.x / W - 0.5) x 10), y =
// p.y x 10 / H - 5 + 0.5); the picture itself is a UI image on the scene's canvas at that point, so it is
// drawn over the book it was dragged from. The screen size is read when a drag begins.
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class RectTransform;
class RawImage;
class Texture;
} // namespace eng

namespace game {

class WardRobeSceneScript;

class TrashItemScript : public eng::Behaviour {
public:
    /// Squared world distance to the bin at which the confirmation is asked for.
    static constexpr float kReachSquared = 1.5f;
    /// Height of the 2D view in world units, and how far above the pointer the picture sits.
    static constexpr float kViewHeight = 10;
    static constexpr float kAbovePointer = 0.5f;
    /// The picture's longer side in canvas units.
    static constexpr float kPictureSize = 190;

    eng::Ref<WardRobeSceneScript> scene;
    /// The bin (a UI object): its centre on the screen is where the proxy must reach.
    eng::Ref<eng::RectTransform> trashBin;
    eng::Ref<eng::RawImage> picture;

    /// The proxy's world position for a pointer at `pointer` pixels (from the bottom-left) of a W x H screen.
    static eng::Vec2 PositionFor(eng::Vec2 pointer, float W, float H);
    /// Whether a proxy at `proxy` is close enough to a bin at `bin` (both world units).
    static bool Reaches(eng::Vec2 proxy, eng::Vec2 bin);
    /// The bin's centre in world units (through its canvas), for this screen.
    eng::Vec2 BinPosition() const;
    /// Where the proxy is now (world units).
    eng::Vec2 position() const { return position_; }

    /// Shows `icon` (a placeholder square without one) and starts following the pointer.
    void Begin(const std::shared_ptr<eng::Texture>& icon);

protected:
    void Update() override;

private:
    void Follow();
    eng::Vec2 position_{};
    float screenWidth_ = 0;
    float screenHeight_ = 0;
};

} // namespace game
