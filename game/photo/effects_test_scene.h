#pragma once
// "effects-test": the eleven background effects over the studio's backdrops, one at a time, for screenshots
// and for trying them out (tailor --scene effects-test). Right and Left show the next and the previous
// effect, B the next backdrop, Space pauses and resumes the game's clock. The scene starts with the first
// effect (music notes) over backdrop 0.
//
//     tailor --headless --scene effects-test --script - --shots shots <<< $'wait 3\nscreenshot music.png\nkey Right'
#include <vector>

#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_image.h"

namespace game {

inline constexpr const char* kEffectsTestSceneName = "effects-test";

class EffectsTestSceneScript : public eng::Behaviour {
public:
    /// The effect objects, in BackgroundEffectEnum order (Music first).
    std::vector<eng::GameObject*> effects;
    eng::UIImage* backdrop = nullptr;
    int shown = 0;
    int backdropIndex = 0;

    /// Shows effect `index` (wrapping) and hides the others.
    void Show(int index);

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine LoadBackdrop(int index);
};

/// Registers "effects-test" with the SceneManager (RegisterGameTestScene calls it when asked for).
void RegisterEffectsTestScene();

} // namespace game
