/*
 * Runs the item tabs, the trash bin and the presses on UI that covers the garment canvas. A tab
 * tap only asks the scene for a group; tabs restyle themselves when OnPickGroupAction reports one.
 * The bin and the UI trigger look up ClothesMask::instance at the moment of the event.
 * Subscriptions made in Start are given back in OnDestroy.
 */
#include "game/workshop/pattern_scene_parts.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/pattern_interact_controller.h"
#include "game/workshop/pattern_scene_script.h"

namespace game {

// ---- tabs ----

void PatternGroupButton::Start() {
    if (eng::Button* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickButton(); });
    if (PatternSceneScript* scene = patternSceneScript.get())
        groupToken_ = scene->OnPickGroupAction.Subscribe(this, [this](int group) { OnChooseGroup(group); });
    if (groupIndex == 0) StartRoutine(OpenFirstGroup());
}

void PatternGroupButton::OnDestroy() {
    // The button or the scene may already be gone when the scene is torn down, hence the checks.
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
    if (PatternSceneScript* scene = patternSceneScript.get()) scene->OnPickGroupAction.Unsubscribe(groupToken_);
}

eng::Routine PatternGroupButton::OpenFirstGroup() {
    // Waiting a frame lets the other tabs run Start and subscribe first; otherwise they could miss
    // this pick.
    co_await eng::NextFrame{};
    if (PatternSceneScript* scene = patternSceneScript.get()) scene->OnPickItemGroup(groupIndex, patternItemType);
}

void PatternGroupButton::OnClickButton() {
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    if (PatternSceneScript* scene = patternSceneScript.get()) {
        // There is no test for the tab already chosen, so tapping it again runs both calls too.
        scene->OnPickItemGroup(groupIndex, patternItemType);
        scene->AddPatternToList();
    }
}

void PatternGroupButton::OnChooseGroup(int group) {
    const bool chosen = group == groupIndex;
    if (eng::UIImage* image = selfImage.get()) {
        image->SetSprite(chosen ? activeSprite : deactiveSprite);
        image->SetNativeSize();
    }
    if (eng::UIImage* icon = iconImage.get()) {
        icon->SetSprite(chosen ? activeIconSprite : deactiveIconSprite);
        icon->SetNativeSize();
    }
    // A group without a stored position restyles the tab but leaves it where it stands.
    if (group >= 0 && size_t(group) < positionList.size())
        if (eng::RectTransform* rt = gameObject()->rectTransform())
            rt->SetAnchoredPosition(positionList[size_t(group)]);
    // Brings the chosen tab in front of its siblings where they overlap.
    if (chosen) transform()->SetAsLastSibling();
}

// ---- trash bin ----

void TrashBinScript::Start() {
    if (eng::Button* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [] {
            GameLogger::LogButtonGame("Delete");
            SoundController::Play(TypeSound::button);
            if (ClothesMask::instance)
                if (PatternInteractController* frame = ClothesMask::instance->patternInteractController.get())
                    frame->DeletePattern();
        });
}

void TrashBinScript::OnDestroy() {
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
}

// Runs after the Update in which the frame handles the pointer, so the bin doesn't trail a drag by
// a frame.
void TrashBinScript::LateUpdate() {
    eng::Transform* anchor = anchorPosForTrashBin.get();
    eng::Button* bin = selfButton.get();
    if (!anchor || !bin) return;
    // Shown only while the frame is.
    const bool shown = anchor->gameObject()->activeInHierarchy();
    if (bin->gameObject()->activeSelf() != shown) bin->gameObject()->SetActive(shown);
    if (!shown) return;
    // The anchor lies on the garment canvas (a camera canvas); the bin on the scene's overlay canvas.
    const eng::Vec3 world = anchor->position();
    eng::Canvas* from = anchor->gameObject()->GetComponentInParent<eng::Canvas>();
    eng::Canvas* to = gameObject()->GetComponentInParent<eng::Canvas>();
    if (!from || !to) return;
    // World points of the two canvases aren't comparable, so the position goes through screen
    // pixels, which both share.
    const eng::Vec2 screen = from->rootCanvas()->WorldToScreen({world.x, world.y});
    const eng::Vec2 there = to->rootCanvas()->ScreenToWorld(screen);
    // Only x and y follow the anchor; the bin keeps its own depth.
    bin->transform()->SetPosition({there.x, there.y, bin->transform()->position().z});
}

// ---- UI over the canvas ----

void UIInteractTrigger_PatternScene::OnPointerDown(eng::PointerEventData&) {
    if (ClothesMask::instance) ClothesMask::instance->SetInteractForUI();
}

} // namespace game
