#pragma once
// ToolBarSlider: a tool bar that slides down out of the way and back up when its toggle is pressed (the
// toggle's first child, an arrow, flips as it goes). A toggle within 1 s of the previous one is refused. The
// hub's show-all / hide-all tool types activate and deactivate the bar.
//
//     auto* slider = bar->AddComponent<ToolBarSlider>();     // on the bar's own RectTransform
//     slider->but_Show_Hide = toggle;                        // the arrow is toggle's first child
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
}

namespace game {

class ToolBarSlider : public eng::Behaviour {
public:
    /// Anchored height of the bar when it is in, and the seconds a slide takes (and a toggle is refused).
    static constexpr float kHiddenY = -235.0f;
    static constexpr float kSlideTime = 1.0f;

    /// The toggle button (may be absent).
    eng::Ref<eng::Button> but_Show_Hide;
    /// The bar is out.
    bool show = true;
    /// A toggle is accepted now.
    bool click = true;

    /// The toggle: slides the bar in or out (with the sound and the usage event), then refuses toggles for 1 s.
    void OnClickButton();
    /// Brings the bar out if it is in (silently, without the lock-out).
    void ShowAllTool();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Slide(bool out);
    eng::EventToken clickToken_ = 0;
};

} // namespace game
