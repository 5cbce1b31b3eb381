/*
 * Runs the scene from loading the garment's outline to showing the cut piece. LoadOutline builds
 * the outline, scales it to the screen, lays the cloth under it and hands it to the tracing
 * controller, which also gets a pointer back to this script; Start then picks the chalk, even if
 * no outline could be loaded. The current tool lives in the shared GameDataState: FinishChalkTool
 * passes it on to the scissors once their picture has slid in, and FinishScissorTool clears it.
 * ShowSemiFinishProduct swaps the cloth and the dashes for the finished garment.
 */
#include "game/workshop/draw_and_cut_scene_script.h"

#include <algorithm>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/guided_first_visit.h"
#include "game/workshop/drawn_and_cut_line_transform.h"
#include "game/workshop/workshop_scene_parts.h"

namespace game {
namespace {

// Without a GameDataState the pick is dropped silently.
void SetTool(ToolEnum tool) {
    if (GameDataState::instance) GameDataState::instance->CurrentPickedTool = tool;
}

/// The garment's picture: its template's baseTexture, else its shaded base picture.
std::shared_ptr<eng::Texture> GarmentTexture(const std::string& outlinePath) {
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance; loader && loader->atlasHolder)
        if (loader->atlasHolder->baseTexture) return loader->atlasHolder->baseTexture;
    // "DrawPrefab/<Kind>/<Name>_<i>" -> "Clothes/<Kind>/Base_Shadow/<Name>_<i>"
    const size_t kindStart = outlinePath.find('/') + 1, nameStart = outlinePath.rfind('/') + 1;
    // With no slash, find gives npos and adding 1 wraps to 0; with a single slash both starts are
    // equal. Either way there is no kind folder to cut out. For "DrawPrefab/Boy_Suit/Suit_0" the
    // starts are 11 and 20, so the kind part is "Boy_Suit/" with its slash.
    if (kindStart == 0 || nameStart <= kindStart) return nullptr;
    return eng::Resources::LoadTexture("Clothes/" + outlinePath.substr(kindStart, nameStart - kindStart) +
                                       "Base_Shadow/" + outlinePath.substr(nameStart));
}

} // namespace

float DrawAndCutSceneScript::FitScale(float textureWidth, float textureHeight, float screenWidth, float screenHeight) {
    if (textureWidth <= 0 || textureHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    // Only the ratio of the screen's sides matters, so LoadOutline can pass the aspect and 1. At
    // 16:9, e is 1920 / 17.78 / 100 = 1.08; an 800 x 800 picture gets min(700 / 1.08 / 800, 1000 /
    // 1.08 / 800) = min(0.81, 1.16) = 0.81, so the height decides.
    const float e = 1920.0f / (screenWidth * 10 / screenHeight) / 100;
    return std::min(kFitHeight / e / textureHeight, kFitWidth / e / textureWidth);
}

void DrawAndCutSceneScript::Start() {
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    GameDataState::currentScene = SceneType::DRAW_N_CUT_SCENE;
    const bool isTutorial = GuidedFirstVisit::OnSceneStart(SceneType::DRAW_N_CUT_SCENE);
    if (FlowMenuButton* next = nextButton.get(); next && !QuillButtonFlowController::instance) {
        // A scene opened by itself has no hub to tell its next button.
        if (!isTutorial) next->OnEnableAllToolType();
    }
    LoadOutline(isTutorial);
    SetTool(ToolEnum::Tool_Chalk);
    GameLogger::LogStepGameplay(0, "DrawWithChalk");
}

void DrawAndCutSceneScript::LoadOutline(bool isTutorial) {
    // A negative index is raised to 0, so the first garment of the kind is loaded.
    const std::string path = DrawOutlineScript::OutlinePath(
        GameDataState::currentSelectedClothesItemType, std::max(0, GameDataState::currentSelectedClothesItemIndex));
    const std::optional<authoring::OutlineData> data = DrawOutlineScript::Load(path);
    DrawnAndCutLine_Transform* controller = drawOutlineContainer.get();
    if (!data || !controller) return; // logged: the scene shows the cloth without an outline
    std::shared_ptr<eng::Texture> texture = GarmentTexture(path);
    std::shared_ptr<eng::Sprite> sprite;
    if (texture) {
        sprite = eng::Sprite::Create(texture, {0.5f, 0.5f}, kPixelsPerUnit);
        sprite->name = data->name;
    }
    const eng::Vec3 at = safeAreaForCut ? safeAreaForCut->position() : eng::Vec3{};
    controller->transform()->SetPosition({at.x, at.y, 0});
    DrawOutlineScript* outline = DrawOutlineScript::Create(*data, controller->transform(), outlineSprites);
    // Without a texture the size stored in the outline file sets the scale, so the dashes can
    // still be traced at a fitting size; the cut garment then has no picture.
    const float w = texture ? float(texture->width()) : float(data->textureWidth);
    const float h = texture ? float(texture->height()) : float(data->textureHeight);
    const eng::Camera* camera = eng::Camera::main();
    const float aspect = camera && camera->aspect() > 0 ? camera->aspect() : 16.0f / 9;
    const float s = FitScale(w, h, aspect, 1);
    outline->transform()->SetLocalScale({s, s, 1});
    // The cloth needs the same scale as the outline, because FitCloth measures the dashes in their
    // unscaled coordinates.
    FitCloth(*data, s);
    drawOutlineScript = outline;
    controller->sceneScript = this;
    controller->SetDrawOutline(outline, isTutorial);
    if (eng::SpriteRenderer* cut = outline->finalClothes.get()) cut->sprite = sprite;
}

void DrawAndCutSceneScript::FitCloth(const authoring::OutlineData& outline, float scale) {
    eng::SpriteRenderer* cloth = clothImage.get();
    // Returning here or at the size check below also leaves the celebration at the scale it
    // already has.
    if (!cloth || !cloth->sprite || outline.dashes.empty()) return;
    const eng::Vec2 picture = cloth->sprite->bounds().size();
    if (picture.x <= 0 || picture.y <= 0) return;
    // The cloth lies under the outline itself (the garment's picture has empty margins of its own).
    eng::Vec2 low = outline.dashes[0].position, high = low;
    for (const authoring::DashPoint& d : outline.dashes) {
        low = {std::min(low.x, d.position.x), std::min(low.y, d.position.y)};
        high = {std::max(high.x, d.position.x), std::max(high.y, d.position.y)};
    }
    // Half the scale in the middle comes from averaging the two corners. With low (-2, -3), high
    // (2, 1) and scale 0.5, the middle is (0, -0.5) and the size 2 x 2; a margin of 0.6 on each
    // side makes the cloth 3.2 x 3.2.
    const eng::Vec2 middle = (low + high) * (scale / 2), size = (high - low) * scale;
    const eng::Vec3 at = safeAreaForCut ? safeAreaForCut->position() : eng::Vec3{};
    cloth->transform()->SetPosition({at.x + middle.x, at.y + middle.y, cloth->transform()->position().z});
    // Dividing by the picture's own size turns the wanted size into a scale, which is why a
    // picture with no width or height is turned away above.
    cloth->transform()->SetLocalScale(
        {(size.x + 2 * clothMargin) / picture.x, (size.y + 2 * clothMargin) / picture.y, 1});
    // The celebration's rays reach past the cut garment on every shape.
    if (eng::GameObject* effect = effectWhenFinish.get()) {
        const float grow = std::max(size.x, size.y) * kEffectPerGarmentUnit;
        effect->transform()->SetLocalScale({grow, grow, 1});
    }
}

void DrawAndCutSceneScript::HideChalkImmediately() {
    if (eng::RectTransform* chalk = chalkRectTrans.get()) chalk->SetAnchoredPosition(kPictureHidden);
}

// The hidden place has y = 0, so the tween in FinishChalkTool, which moves x alone, can still
// bring the scissors to their resting place.
void DrawAndCutSceneScript::HideScissorsImmediately() {
    if (eng::RectTransform* scissors = scissorRectTrans.get()) scissors->SetAnchoredPosition(kPictureHidden);
}

// Separate tweens bend the chalk's way out: y is done after 0.25 s while x runs on to 0.5 s. The
// scissors wait out that same 0.5 s before they move.
void DrawAndCutSceneScript::FinishChalkTool() {
    if (eng::RectTransform* chalk = chalkRectTrans.get()) {
        eng::Tweens::AnchorPosX(chalk, kPictureAwayX, kAwayXSeconds).SetEase(eng::Ease::Linear).SetTarget(this);
        eng::Tweens::AnchorPosY(chalk, kPictureAwayY, kAwayYSeconds).SetEase(eng::Ease::OutCubic).SetTarget(this);
    }
    eng::RectTransform* scissors = scissorRectTrans.get();
    // The tool changes only when the scissors have arrived, 1 s after the chalk starts to leave
    // (0.5 s delay and 0.5 s slide). The step index goes back to 0 because the scissors follow the
    // same dashes from the first one.
    auto arrived = [this] {
        SetTool(ToolEnum::Tool_Scissors);
        if (DrawnAndCutLine_Transform* controller = drawOutlineContainer.get()) controller->currentStepIndex = 0;
        GameLogger::LogStepGameplay(1, "CutWithScissors");
    };
    // With no picture there is no tween to complete, so the hand-over happens at once; otherwise
    // the tool would stay the chalk.
    if (!scissors) {
        arrived();
        return;
    }
    eng::Tweens::AnchorPosX(scissors, kPictureRestX, kScissorsInSeconds)
        .SetDelay(kScissorsDelay)
        .SetTarget(this)
        .OnComplete(arrived);
}

void DrawAndCutSceneScript::FinishScissorTool() {
    // The tool is cleared before the picture has left, since no other tool has to slide in first.
    SetTool(ToolEnum::None);
    if (eng::RectTransform* scissors = scissorRectTrans.get()) {
        eng::Tweens::AnchorPosX(scissors, kPictureAwayX, kAwayXSeconds).SetEase(eng::Ease::Linear).SetTarget(this);
        eng::Tweens::AnchorPosY(scissors, kPictureAwayY, kAwayYSeconds).SetEase(eng::Ease::OutCubic).SetTarget(this);
    }
}

// The backdrop and the celebration do not depend on the outline and show even without one. The cut
// garment is a sibling of the two point containers, so hiding them leaves it visible.
void DrawAndCutSceneScript::ShowSemiFinishProduct() {
    if (eng::GameObject* grey = greyBackground.get()) grey->SetActive(true);
    if (eng::SpriteRenderer* cloth = clothImage.get()) cloth->gameObject()->SetActive(false);
    ShowEffect();
    DrawOutlineScript* outline = drawOutlineScript.get();
    if (!outline) return;
    if (eng::SpriteRenderer* cut = outline->finalClothes.get()) {
        cut->color = kFinalTint;
        cut->gameObject()->SetActive(true);
    }
    if (outline->dotPointsContainer) outline->dotPointsContainer->SetActive(false);
    if (outline->stepPointsContainer) outline->stepPointsContainer->SetActive(false);
}

void DrawAndCutSceneScript::ShowEffect() {
    eng::GameObject* go = effectWhenFinish.get();
    // An effect that is already active is left alone, so a repeated call does not start the
    // celebration again.
    if (go && !go->activeSelf()) ShowCelebration(go);
}

} // namespace game
