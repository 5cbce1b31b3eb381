#pragma once
// SafeArea_Quill: keeps a panel's rectangle and the screen's safe area (the part no notch, rounded corner or
// system bar covers) at hand for the scenes that want them. It changes no layout by itself.
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class RectTransform;
}

namespace game {

class SafeArea_Quill : public eng::Behaviour {
public:
    /// The panel; its own object's rectangle when unset.
    eng::Ref<eng::RectTransform> selfPanel;
    /// The safe area in screen pixels from the bottom-left, taken when created (Refresh to take it again).
    eng::Rect safeArea{};

    void Refresh();

protected:
    void Awake() override;
};

} // namespace game
