#pragma once
// The shop tests' fixture: the game's scenes on a real headless engine with the shell's persistent services
// (from the start scene), helpers to enter the shop as a chosen child and to tap, press and drag at world
// points through the same script commands a player's run uses.
#include <cmath>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/app_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/tweens.h"
#include "game/core/common_utils.h"
#include "game/core/game_data_state.h"
#include "game/register_game.h"
#include "game/shop/cashier.h"
#include "game/shop/character.h"
#include "game/shop/shop_scene_script.h"
#include "tests/game/registered_game_fixture.h"

namespace game::testing {

class ShopTest : public RegisteredGameTest {
protected:
    void SetUp() override {
        RegisteredGameTest::SetUp();
        // The start scene makes the persistent services; the shop replaces it before it moves on to home.
        LoadScene("LoadingScene");
        ASSERT_TRUE(GameDataState::instance);
    }

    /// Enters the shop as that child, with the random generator seeded.
    void EnterShop(CharacterType kind, int look, uint64_t seed = 1, bool backToTheShop = false) {
        eng::Random::Seed(seed);
        GameDataState::instance->characterType = kind;
        GameDataState::instance->SelectedCharacterIndex = look;
        GameDataState::instance->IsBackToTheShop = backToTheShop;
        LoadScene(ShopSceneScript::kSceneName);
        script =
            eng::FindObjectsOfType<ShopSceneScript>().empty() ? nullptr : eng::FindObjectsOfType<ShopSceneScript>()[0];
        ASSERT_TRUE(script);
        child = script->character.get();
        ASSERT_TRUE(child);
    }

    /// Steps frames (at most `seconds` of frame time) until the child stands still.
    void WaitUntilStanding(float seconds = 5) {
        for (int i = 0; i < int(seconds * 60) && (child->onWalk || !Standing()); ++i)
            engine->Step();
    }
    /// Steps frames until `done` holds (at most `seconds` of frame time); gives the frames stepped.
    template <class F> int FramesUntil(F done, float seconds) {
        int n = 0;
        for (; n < int(seconds * 60) && !done(); ++n)
            engine->Step();
        EXPECT_TRUE(done()) << "not within " << seconds << " s";
        return n;
    }
    bool Standing() const { return child->currentAnim == Character::kIdle && !child->onWalk; }

    eng::Vec2 Pixels(eng::Vec2 world) const {
        const eng::Vec3 p = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    static std::string At(eng::Vec2 pixels) { return std::to_string(pixels.x) + " " + std::to_string(pixels.y); }
    void TapAt(eng::Vec2 world) { Script("tap-at " + At(Pixels(world))); }
    /// Press at one world point, move to the others one frame each, release at the last.
    void DragAlong(std::initializer_list<eng::Vec2> points) {
        std::string text;
        const eng::Vec2* last = nullptr;
        for (const eng::Vec2& p : points) {
            text += (last ? "move " : "press ") + At(Pixels(p)) + "\n";
            last = &p;
        }
        text += "release " + At(Pixels(*last)) + "\n";
        Script(text);
    }

    eng::Vec2 ChildAt() const { return child->transform()->position().xy(); }
    eng::Vec2 TargetAt() const { return script->target->position().xy(); }
    eng::GameObject* Bubble() const { return eng::GameObject::Find("RequestBubble"); }
    bool BubbleShown() const { return child->request && child->request->gameObject()->activeInHierarchy(); }
    std::string Skin() const {
        const eng::Skin* skin = child->skeletonAnim->skeleton()->skin();
        return skin ? skin->name : "";
    }
    /// The animation playing on track 0 of a skeleton ("" for none).
    static std::string Playing(eng::SkeletonAnimation* anim) {
        const eng::TrackEntry* e = anim ? anim->state()->GetCurrent(0) : nullptr;
        return e && e->animation() ? e->animation()->name : "";
    }
    Cashier* Keeper(const std::string& name) const {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<Cashier>() : nullptr;
    }

    ShopSceneScript* script = nullptr;
    Character* child = nullptr;
};

} // namespace game::testing
