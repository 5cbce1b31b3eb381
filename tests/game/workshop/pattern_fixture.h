#pragma once
// The pattern scene's test fixture: the game's scenes on a real headless engine, the scene opened by itself
// with a chosen garment kind (the canvas then works on that kind's first built-in sample), and helpers to
// reach the frame, press at its handles and wait for a save.
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/object_probe.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/common_utils.h"
#include "game/core/game_data_state.h"
#include "game/register_game.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/pattern_interact_controller.h"
#include "game/workshop/pattern_scene_script.h"
#include "tests/game/registered_game_fixture.h"

namespace game::testing {

class PatternTest : public RegisteredGameTest {
public:
    /// Opens the pattern scene on sample 0 of `kind`.
    void Enter(ResourceItemType kind) {
        GameDataState::SelectGarment(kind, 0);
        LoadScene(PatternSceneScript::kSceneName);
        Frames(3);
        ASSERT_TRUE(ClothesMask::instance && PatternSceneScript::instance);
    }
    static ClothesMask& Canvas() { return *ClothesMask::instance; }
    static PatternSceneScript& Scene() { return *PatternSceneScript::instance; }
    static PatternInteractController& Frame() { return *Canvas().patternInteractController; }
    /// A picture to place: the built-in thumbnail of pattern 1.
    static std::shared_ptr<eng::Sprite> Picture() {
        return eng::Resources::LoadSprite("Items/Pattern/Thumbnail/Pattern_1");
    }
    static bool Usable(const eng::Ref<eng::Button>& button) { return button && button->interactable(); }

    /// Screen pixels of a world point, through the camera the garment canvas draws with.
    static eng::Vec2 ScreenOf(eng::Vec2 world) {
        return Frame().gameObject()->GetComponentInParent<eng::Canvas>()->rootCanvas()->WorldToScreen(world);
    }
    eng::Vec2 HandleScreen(const std::string& name) const {
        for (const auto& [handle, data] : Frame().vertexDict)
            if (handle->gameObject()->name == name) return ScreenOf(Frame().HandleWorld(handle));
        for (const auto& [handle, data] : Frame().middleEdgeDict)
            if (handle->gameObject()->name == name) return ScreenOf(Frame().HandleWorld(handle));
        ADD_FAILURE() << "no handle " << name;
        return {};
    }
    /// Steps frames until the canvas's save has ended; false after 10 s.
    bool WaitForSave() {
        for (int i = 0; i < 600 && Canvas().saving(); ++i)
            engine->Step();
        return !Canvas().saving();
    }
};

} // namespace game::testing
