#pragma once
// Ruler: the height gauge of the scale, a rod with a head bar that slides in the scale's column. It rests
// raised (local y = limit_top) until the height is measured; then PullDown brings it onto the child's head
// in kPullSeconds and tells the scene (DonePullRuler). Local y is the head bar's lower edge over the column's
// foot, in world units; the resting heights per look are pos_ruler_girl / pos_ruler_boy.
//
// While canDrag is set (a scene setting; the measuring scene keeps it off and brings the gauge down by
// itself) the player can drag the gauge up and down instead; reaching limit_bot finishes it the same way.
//
//     ruler->PullDown(Ruler::RestingHeight(CharacterType::babyGirl, 1));   // 6.64
#include <array>

#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"
#include "game/items/item_types.h"

namespace eng {
class GameObject;
}

namespace game {

class MeasureSceneScript;

class Ruler : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IDragHandler {
public:
    static constexpr float kPullSeconds = 1.0f;

    /// Resting heights per look (index 0..2).
    std::array<float, 3> pos_ruler_girl = {6.82f, 6.64f, 6.51f};
    std::array<float, 3> pos_ruler_boy = {6.62f, 6.73f, 6.73f};
    float limit_top = 8.5f;
    /// The resting height chosen for this child.
    float limit_bot = 6.82f;
    bool canDrag = false;
    /// A hint hand for dragging (may be absent).
    eng::Ref<eng::GameObject> handGuide;
    /// Told when the gauge has come down.
    eng::Ref<MeasureSceneScript> measureScene;

    /// The resting height of a look (an index outside 0..2 takes the nearest one).
    float RestingHeight(CharacterType type, int index) const;
    /// Slides the gauge to `restingHeight` in kPullSeconds, then finishes it.
    void PullDown(float restingHeight);
    /// Stops the gauge at limit_bot (no more dragging) and tells the scene; once per pull.
    void FinishPull();
    /// The gauge's local height.
    float Height() const;
    bool IsDown() const { return down_; }

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;

private:
    void SetHeight(float y);
    /// The pointer's height in the gauge's parent.
    float PointerHeight(const eng::PointerEventData& eventData) const;

    float dragOffset_ = 0;
    eng::TweenHandle pull_;
    bool down_ = false;
};

} // namespace game
