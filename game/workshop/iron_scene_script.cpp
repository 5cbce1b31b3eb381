/*
 * Runs the ironing step: sizes the garment, plays the spray once, hands control to IronScript and
 * shows the closing effect. Start lays out the picture and subscribes FinishIron to IronScript's
 * OnFinish. A press on the spray button reaches Spray, which starts SprayRoutine; its last act is
 * FinishSpray, whose callback sets ironInHand, without which IronScript's Update returns at once.
 * From then on this class only waits for OnFinish.
 */
#include "game/workshop/iron_scene_script.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/guided_first_visit.h"
#include "game/workshop/iron_script.h"

namespace game {
namespace {

constexpr int kSprayStep = 3;
constexpr int kIronStep = 4;
// Must stay below the 3 of the IronCanvas (iron_scene_builder.cpp), or the garment would cover the
// iron, the puffs and the progress bar.
constexpr int kGarmentSortingOrder = 2;
constexpr float kSprayOutXSeconds = 0.5f;
constexpr float kSprayOutYSeconds = 0.25f;
// Equal to kSprayOutXSeconds: both buttons use x = 0 on the tool bar, so the iron button sets off
// just as the spray button has gone.
constexpr float kIronInDelay = 0.5f;
constexpr float kIronInSeconds = 0.5f;
constexpr float kFinishSeconds = 0.5f;

eng::RectTransform* RectOf(eng::Behaviour* b) {
    return b ? b->gameObject()->rectTransform() : nullptr;
}

} // namespace

void SprayButtonScript::OnClickButton() {
    ToolTypeButton::OnClickButton();
    if (IronSceneScript* scene = ironSceneScript.get()) scene->Spray();
}

// Takes the smaller of the height and width scales, so both limits hold and the proportions are
// kept. At canvas height 1080, a 600x700 texture is bound by height (864 / 700 = 1.234) and
// becomes about 741x864; a 1000x500 one is bound by width (0.8832) and becomes 883.2x441.6. An
// empty texture gives a zero size rather than a division by zero.
eng::Vec2 IronSceneScript::GarmentSize(eng::Vec2 textureSize, float canvasHeight) {
    if (textureSize.x <= 0 || textureSize.y <= 0) return {};
    const float s = std::min(canvasHeight * kHeightShare / textureSize.y, kWidestGarment / textureSize.x);
    return textureSize * s;
}

void IronSceneScript::Start() {
    if (SoundController::instance) SoundController::instance->PlaySoundBG(TypeSound::background_2);
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    if (GameDataState::instance) GameDataState::instance->IsBackFromDecorateScene = false;
    GuidedFirstVisit::OnSceneStart(SceneType::IRON_SCENE);
    PlaceGarment();
    if (IronScript* i = iron.get()) i->OnFinish.Subscribe(this, [this] { FinishIron(); });
    GameLogger::LogStepGameplay(kSprayStep, "Spray");
}

void IronSceneScript::PlaceGarment() {
    eng::UIImage* garment = maskImage.get();
    if (!garment) return;
    // The garment made in this run; a scene opened by itself keeps the picture it was built with.
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    if (loader && loader->atlasHolder && loader->atlasHolder->baseTexture) {
        const auto& texture = loader->atlasHolder->baseTexture;
        garment->SetSprite(eng::Sprite::Create(texture));
    }
    const auto& sprite = garment->sprite();
    if (!sprite) return;
    const eng::Canvas* canvas = garment->gameObject()->GetComponentInParent<eng::Canvas>();
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    // The canvas is taken as 1920 units wide, with its height following the screen's shape:
    // 2048x1536 gives 1440. Without a canvas or a screen width it falls back to 1080.
    const float canvasHeight = canvas && w > 0 ? 1920 * h / w : 1080;
    const eng::Vec2 size = GarmentSize(sprite->rect().size(), canvasHeight);
    garment->rectTransform()->SetSizeDelta(size);
    // The steam rises from the garment itself, whatever its shape.
    const eng::Vec2 centre = garment->rectTransform()->anchoredPosition();
    // Stops at the shorter of the two lists, so extra images stay where they were built. For a
    // 741x864 garment the first image sits about 296 left of and 121 above its centre.
    for (size_t i = 0; i < list_Steam.size() && i < std::size(kSteamShare); ++i)
        if (eng::UIImage* steam = list_Steam[i].get())
            steam->rectTransform()->SetAnchoredPosition(centre + eng::Vec2::Scale(kSteamShare[i], size));
}

void IronSceneScript::Spray() {
    // spraying_ covers the time from the press until the iron button has arrived, and sprayed_ the
    // time after, so only the first press has an effect.
    if (spraying_ || sprayed_) return;
    spraying_ = true;
    StartRoutine(SprayRoutine());
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
        hub->SetTutorialStepDone(ToolEnum::Tool_Spray);
}

eng::Routine IronSceneScript::SprayRoutine() {
    SoundController::Play(TypeSound::spray);
    if (SprayButtonScript* b = but_waterSpray.get()) b->SetUsable(false);
    eng::SkeletonGraphic* spray = waterSprayAnim.get();
    eng::RectTransform* sprayRect = spray ? spray->rectTransform() : nullptr;
    // The hops are positions inside tool_Canvas, so the spray has to move there before the first
    // tween starts.
    if (sprayRect && tool_Canvas) {
        sprayRect->SetParent(tool_Canvas.get(), false);
        if (spray->valid()) spray->state()->SetAnimation(0, "sit", false);
    }
    // Each hop is awaited before the next begins, so the flight takes 4 x 0.4 = 1.6 seconds even
    // when there is no spray to move.
    for (size_t hop = 0; hop < std::size(kSprayHops); ++hop) {
        if (sprayRect) eng::Tweens::AnchorPos(sprayRect, kSprayHops[hop], kHopSeconds).SetTarget(spray);
        // The steam starts with the second hop, 0.4 seconds in, and is full at about 1.9. That is
        // before the iron can be used, at about 2.6, when IronScript::Hold starts writing the same
        // alpha.
        if (hop == 1)
            for (const auto& steam : list_Steam)
                if (eng::UIImage* s = steam.get())
                    eng::Tweens::FloatTo(
                        s, [s] { return s->color().a; }, [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, 1,
                        kSteamFadeSeconds);
        co_await eng::Seconds(kHopSeconds);
    }
    if (spray && spray->valid()) spray->state()->SetAnimation(0, "idle", false);
    // Child 0 must be the SprayRest holder, which the builder makes the first sibling; the
    // tutorial hand is a child of this button too. Back under it, the spray leaves together with
    // the button.
    if (SprayButtonScript* b = but_waterSpray.get(); b && sprayRect && b->transform()->childCount() > 0) {
        sprayRect->SetParent(b->transform()->GetChild(0), false);
        sprayRect->SetAnchoredPosition({0, 0});
    }
    if (ToolTypeButton* ironButton = but_Iron.get()) ironButton->SetUsable(true);
    co_await eng::NextFrame();
    FinishSpray();
}

void IronSceneScript::FinishSpray() {
    if (eng::RectTransform* spray = RectOf(but_waterSpray.get())) {
        // The rise takes half as long as the move to the right, so the button curves up first and
        // then runs straight out.
        eng::Tweens::AnchorPosX(spray, kButtonsOutX, kSprayOutXSeconds).SetEase(eng::Ease::Linear);
        eng::Tweens::AnchorPosY(spray, kSprayOutY, kSprayOutYSeconds).SetEase(eng::Ease::OutCubic);
    }
    eng::RectTransform* ironButton = RectOf(but_Iron.get());
    // Hands the scene over to the iron. IronScript checks both the picked tool and ironInHand, so
    // both are set here, once the button is in place.
    auto arrived = [this] {
        if (eng::UIImage* garment = maskImage.get()) {
            auto* own = garment->gameObject()->GetComponent<eng::Canvas>();
            if (!own) own = garment->gameObject()->AddComponent<eng::Canvas>();
            own->SetOverrideSorting(true);
            own->sortingOrder = kGarmentSortingOrder;
        }
        if (GameDataState::instance) GameDataState::instance->CurrentPickedTool = ToolEnum::Tool_IronMachine;
        if (IronScript* i = iron.get()) i->ironInHand = true;
        GameLogger::LogStepGameplay(kIronStep, "IronMachine");
        spraying_ = false;
        sprayed_ = true;
    };
    // With no button to slide in, the handover happens at once; otherwise ironing could never
    // start.
    if (!ironButton) {
        arrived();
        return;
    }
    eng::Tweens::AnchorPosX(ironButton, 0, kIronInSeconds)
        .SetDelay(kIronInDelay)
        .SetTarget(but_Iron.get())
        .OnComplete(arrived);
}

// Called through OnFinish, in the same frame in which the last of the creases goes, while the
// finger is still down.
void IronSceneScript::FinishIron() {
    if (eng::RectTransform* ironButton = RectOf(but_Iron.get()))
        eng::Tweens::AnchorPosX(ironButton, kButtonsOutX, kFinishSeconds).SetEase(eng::Ease::Linear);
    if (eng::GameObject* effect = effectWhenFinish.get()) {
        if (eng::UIImage* garment = maskImage.get())
            effect->rectTransform()->SetAnchoredPosition(garment->rectTransform()->anchoredPosition());
        effect->SetActive(true);
    }
    if (eng::GameObject* grey = greyBackground.get()) grey->SetActive(true);
}

} // namespace game
