#pragma once
// SewingMachineScript: one sewing base, the piece of cloth the player pulls under the needle. The cloth
// carries the seam's corners, its guide dots (each with the stitch back to the dot before it) and two dashed
// border lines. While the finger drags against the current stretch's direction, the cloth slides at
// `dragSpeed` so that the needle runs along the stretch (SewingSeam holds the rules); passed dots turn white
// and show their stitch in the thread colour, and at each corner the cloth snaps so the corner lies exactly
// under the needle. The scene hears of every corner (OnReachCorner) and of the end (OnSeamDone).
//
//     auto* base = BuildSewingBase(toolCanvas, prepared);      // sewing_base.h, from a prepared base file
//     base->sewingPoint = needle;  base->machine = machine;
//     base->OnSeamDone.Subscribe(this, [this] { Celebrate(); });
//
// Touches at or below `limit` pixels from the screen's foot, over UI controls or in a blocked area do not
// start a drag; while the confirm popup shows nothing does, until 0.5 s after it hides.
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/workshop/blocked_areas.h"
#include "game/workshop/sewing_seam.h"

namespace eng {
class GameObject;
class RectTransform;
class SkeletonGraphic;
class UIImage;
} // namespace eng

namespace game {

class SewingMachineScript : public eng::Behaviour {
public:
    static constexpr const char* kLoopAnimation = "loop";
    /// Touching comes back this long after the confirm popup hides (seconds).
    static constexpr float kTouchBackDelay = 0.5f;
    /// A dot not yet passed, and a passed one.
    static constexpr eng::Color kDotWaiting{0.62f, 0.55f, 0.58f, 0.85f};
    static constexpr eng::Color kDotLit{1, 1, 1, 1};

    // ---- scene data ----
    /// The seam's corners in order (children of the cloth, positions in cloth units).
    std::vector<eng::Ref<eng::RectTransform>> sewingStepList;
    /// The guide dots in seam order; a dot's first child image is its stitch.
    std::vector<eng::Ref<eng::UIImage>> sewingGuidePointList;
    float dragSpeed = 160;
    /// Screen pixels from the foot; touches at or below are ignored.
    float limit = 0;
    eng::Color guidePointFinishColor{1, 1, 1, 1};
    BlockedAreas blocked;

    // ---- given by the scene ----
    /// The needle's point (a UI object on the same canvas).
    eng::Ref<eng::RectTransform> sewingPoint;
    /// The machine: "loop" plays while pulling, paused on release.
    eng::Ref<eng::SkeletonGraphic> machine;
    /// The item table; while it shows, `limit` is a quarter of the screen's height.
    eng::Ref<eng::GameObject> itemTable;

    // ---- state ----
    float pixelPerUnit = 108;
    eng::Vec2 currentDirectionVector{};
    eng::Vec2 sewingPointOffset{};
    eng::Vec2 lastTouchPos{};
    bool isTouching = false;
    bool canTouch = true;

    /// Raised with the new corner's index when a stretch is done (not for the last corner).
    eng::Event<int> OnReachCorner;
    /// Raised once when the needle reaches the last corner.
    eng::Event<> OnSeamDone;

    int currentStepIndex() const { return seam_.currentStepIndex(); }
    int guidePointIndex() const { return seam_.guidePointIndex(); }
    bool seamDone() const { return seam_.done(); }
    /// The cloth's place (canvas units from the canvas centre) that puts corner `i` under the needle.
    eng::Vec2 ClothPositionFor(int i) const;
    /// Colours the lit stitches and keeps the colour for the next ones.
    void SetThreadColor(eng::Color color);
    /// Moves the cloth one frame against the stretch, as a qualifying pull does.
    void MoveCloth(float deltaTime);
    /// The needle in canvas units from the canvas centre.
    eng::Vec2 NeedleOnCanvas() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceClothForCorner(int i);
    void LightDotsUpTo(int index);
    void Press(eng::Vec2 pointer);
    void Hold(eng::Vec2 pointer);
    void Release();
    void SetMachineRunning(bool running);
    eng::Routine TouchBackLater();

    SewingSeam seam_;
    int litDots_ = -1;
    bool doneReported_ = false;
    eng::RoutineHandle touchBack_;
    eng::EventToken popupShowToken_ = 0;
    eng::EventToken popupHideToken_ = 0;
};

} // namespace game
