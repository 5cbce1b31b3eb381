#pragma once
// IronScript: the creased garment in the iron scene. While the current tool is the iron and a finger that
// went down outside the blocked areas is over the garment's rectangle, the creases fade at `ironSpeed` a
// second, the steam thins with them, a puff of smoke rises under the finger (from a pool) and the progress
// bar fills at ironSpeed / 0.5, so both end together. The iron follows the finger; its button is hidden
// while a press goes on and comes back on release when the creases are gone. At the end the iron leaves
// and the scene's finish runs (OnFinish).
//
//     auto* iron = garment->AddComponent<IronScript>();
//     iron->creasedImage = creases; iron->maskRectTrans = garment->rectTransform(); iron->ironMachine = ironUi;
//     iron->OnFinish.Subscribe(this, [this] { FinishIron(); });
//
// IronProgress holds the arithmetic by itself.
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_pool.h"
#include "game/workshop/blocked_areas.h"

namespace eng {
class RectTransform;
class Slider;
class UIImage;
} // namespace eng

namespace game {

/// The creases left and the progress, as ironing goes on.
struct IronProgress {
    static constexpr float kStartAlpha = 0.5f;
    float ironSpeed = 0.1f;
    float alpha = kStartAlpha;
    float progress = 0;

    float progressBarSpeed() const { return ironSpeed / kStartAlpha; }
    /// One frame of ironing over the garment; true in the frame the creases run out.
    bool Iron(float deltaTime);
    bool done() const { return alpha <= 0; }
    /// Whether a canvas point (from the canvas centre) is inside the rectangle at `center` of `size`.
    static bool Inside(eng::Vec2 point, eng::Vec2 center, eng::Vec2 size);
};

/// The iron that follows the finger (a UI image).
class IronUIScript : public eng::Behaviour {
public:
    /// Out of view on either side.
    static constexpr eng::Vec2 kAwayLeft{-2000, 0};
    void SetPosition(eng::Vec2 position);
};

class IronScript : public eng::Behaviour {
public:
    /// Puffs live this long (seconds) and rise this far (canvas units).
    static constexpr float kPuffSeconds = 0.7f;
    static constexpr float kPuffRise = 90;
    /// The iron button waits here while a press goes on.
    static constexpr eng::Vec2 kButtonAway{2000, 0};

    eng::Ref<eng::UIImage> creasedImage;
    eng::Ref<eng::RectTransform> maskRectTrans;
    eng::Ref<eng::Slider> progressBar;
    eng::Ref<IronUIScript> ironMachine;
    /// The iron button (hidden while ironing) and the steam images.
    eng::Ref<eng::RectTransform> ironButton;
    std::vector<eng::Ref<eng::UIImage>> steam;
    /// Where puffs of smoke rise (a UI holder at the canvas centre) and the picture they show.
    eng::Ref<eng::RectTransform> smokeLayer;
    std::string smokePicture = "Scenes/Iron/Smoke";
    float ironSpeed = 0.1f;
    /// The iron has slid in (the scene sets it); ironing also needs the iron to be the current tool.
    bool ironInHand = false;
    bool canTouch = true;
    bool isTouching = false;
    BlockedAreas blocked;
    eng::Vec2 cacheRectTransPos{};

    /// Raised once when the creases are gone.
    eng::Event<> OnFinish;

    const IronProgress& progress() const { return progress_; }
    /// Puffs made so far (the pool reuses them).
    int puffsMade() const { return puffsMade_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Press(eng::Vec2 pointer);
    void Hold(eng::Vec2 pointer);
    void Release();
    void ShowCreases();
    void Puff(eng::Vec2 canvasPoint);
    eng::Vec2 ToCanvas(eng::Vec2 pixel) const;

    IronProgress progress_;
    eng::ObjectPool smoke_;
    int puffsMade_ = 0;
    bool finished_ = false;
    eng::EventToken popupShowToken_ = 0;
    eng::EventToken popupHideToken_ = 0;
};

} // namespace game
