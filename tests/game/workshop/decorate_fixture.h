#pragma once
// The decorate scene's test fixture: the game's shell (the persistent objects of the start scene) on a real
// headless engine, a garment kind chosen, the pattern scene opened (it makes the garment canvas) and then the
// decorate scene, as the flow opens them.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_data_state.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/decorate_scene_parts.h"
#include "game/workshop/decorate_scene_script.h"
#include "tests/game/home/shell_fixture.h"

namespace game::testing {

class DecorateTest : public ShellTest {
public:
    /// The shell, then the pattern scene on sample 0 of `kind`, then the decorate scene settled.
    void Enter(ResourceItemType kind) {
        LoadScene("LoadingScene");
        GameDataState::SelectGarment(kind, 0);
        LoadScene("PatternScene");
        Script("wait 0.6");
        LoadScene(DecorateSceneScript::kSceneName);
        Script("wait 0.8");
        ASSERT_TRUE(ClothesMask::instance && DecorateSceneScript::instance);
    }
    static DecorateSceneScript& Scene() { return *DecorateSceneScript::instance; }
    static ClothesMask& Canvas() { return *ClothesMask::instance; }
    /// The placed decorations, in order.
    static std::vector<DecorateItemCAF*> Decorations() {
        std::vector<DecorateItemCAF*> out;
        eng::Transform* container = Canvas().decorateContainer.get();
        for (int i = 0; container && i < container->childCount(); ++i)
            if (auto* item = container->GetChild(i)->gameObject()->GetComponent<DecorateItemCAF>()) out.push_back(item);
        return out;
    }
};

} // namespace game::testing
