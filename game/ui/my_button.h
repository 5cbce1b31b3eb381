#pragma once
// MyButton: the choose-model scene's next button. The first time it is ever usable it shows a pointing hand
// (once per installation, kept in the preference "tutorialHandChooseModel"); on later visits it slides to
// anchored x = -80 and back, endlessly, to draw the eye. A press hides the hand and wobbles the button.
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

namespace game {

class MyButton : public eng::Behaviour {
public:
    /// 1 (the default) until the hand has been shown once.
    static constexpr const char* kHandKey = "tutorialHandChooseModel"; // Pref::tutorialHandChooseModel

    eng::Ref<eng::Button> btn;
    eng::Ref<eng::GameObject> objHand;

    /// Hides the hand; rotation punch (0, 0, -10) and scale punch (-0.2, -0.2, 0).
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine WaitUntilUsable();
    eng::EventToken clickToken_ = 0;
};

} // namespace game
