/*
 * Drives the sewing scene around the base that does the actual sewing. Start opens the clew tab,
 * draws a base, colours its thread and points the hint hand along the first stretch; from then on
 * the base's two events call OnCorner and OnDone, which move or end the hint and report the
 * tutorial step. Item clicks go through ClickButtonItem to SelectClew or SelectNeedle. The base
 * reference stays empty when there is no template or canvas, so the methods that read it check it
 * first.
 */
#include "game/workshop/sewing_scene_script.h"

#include <algorithm>
#include <string>

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_scroller.h"
#include "game/ui/guided_first_visit.h"
#include "game/workshop/sewing_machine_script.h"

namespace game {
namespace {

// The tab numbers are also positions in tap_scroll and the values OnPickGroupAction sends.
constexpr int kNeedleTab = 0;
constexpr int kClewTab = 1;
constexpr int kSewingStep = 2;

// Runs on every corner event and once more at the end, so the guided step counts as done before
// the whole seam is sewn.
void ReportSewingStep() {
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
        hub->SetTutorialStepDone(ToolEnum::Tool_SewingMachine);
}

} // namespace

void SewingMachineSceneScript::Awake() {
    // The first script keeps the slot; OnDestroy empties it only for the script that holds it.
    if (!instance) instance = this;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
    if (SoundController::instance) SoundController::instance->PlaySoundBG(TypeSound::background_2);
    GameDataState::currentScene = SceneType::SEWING_SCENE;
}

void SewingMachineSceneScript::Start() {
    SceneScriptWithItemList::Start();
    SelectScroll(kClewTab);
    // The base must exist before the next steps: without it SelectClew would miss the stitches,
    // and PullOf would give zero, which hides the hand.
    PickBase();
    if (!list_color.empty()) SelectClew(0);
    GuidedFirstVisit::OnSceneStart(SceneType::SEWING_SCENE);
    ShowHint(PullOf(0));
    GameLogger::LogStepGameplay(kSewingStep, "Sewing");
}

void SewingMachineSceneScript::OnDestroy() {
    // The hint loops without end and both event handlers capture this, so all three are cut before
    // the script goes.
    hint_.Kill();
    if (SewingMachineScript* b = base.get()) {
        b->OnReachCorner.Unsubscribe(cornerToken_);
        b->OnSeamDone.Unsubscribe(doneToken_);
    }
    SceneScriptWithItemList::OnDestroy();
    if (instance == this) instance = nullptr;
}

void SewingMachineSceneScript::LoadCacheStateDict() {
    LoadCacheStateDictForResourceItemType(ResourceItemType::Needle, false);
    LoadCacheStateDictForResourceItemType(ResourceItemType::Clew, false);
}

void SewingMachineSceneScript::PickBase() {
    eng::Transform* parent = toolCanvas.get();
    if (baseTemplateList.empty() || !parent) return; // logged by the loader; the scene shows no cloth
    pickedBase = eng::Random::Index(int(baseTemplateList.size()));
    SewingMachineScript* b = BuildSewingBase(parent, baseTemplateList[size_t(pickedBase)]);
    b->sewingPoint = sewingPoint;
    b->machine = sewingMachineAnim;
    b->itemTable = showhidetable;
    // The block list is replaced, not extended: the item table is its only entry.
    b->blocked.listBlockTransform.clear();
    if (eng::GameObject* table = showhidetable.get()) b->blocked.listBlockTransform.push_back(table->rectTransform());
    cornerToken_ = b->OnReachCorner.Subscribe(this, [this](int corner) { OnCorner(corner); });
    doneToken_ = b->OnSeamDone.Subscribe(this, [this] { OnDone(); });
    base = b;
}

// Corners at (100, 0) and (300, 0) give (-200, 0): the needle stands still, so the cloth has to go
// left for the seam to run right. The last corner has no stretch after it and gives zero, as does
// a missing base.
eng::Vec2 SewingMachineSceneScript::PullOf(int i) const {
    const SewingMachineScript* b = base.get();
    if (!b || i + 1 >= int(b->sewingStepList.size())) return {};
    return b->sewingStepList[size_t(i)]->anchoredPosition() - b->sewingStepList[size_t(i) + 1]->anchoredPosition();
}

void SewingMachineSceneScript::OnCorner(int corner) {
    ShowHint(PullOf(corner));
    ReportSewingStep();
}

void SewingMachineSceneScript::OnDone() {
    if (SoundController::instance) SoundController::instance->PlayCongratSoundEffect();
    hint_.Kill();
    if (eng::RectTransform* hand = hand_tutorial.get()) hand->gameObject()->SetActive(false);
    if (eng::GameObject* confetti = effectConfetti.get()) confetti->SetActive(true);
    ReportSewingStep();
}

void SewingMachineSceneScript::ShowHint(eng::Vec2 delta) {
    eng::RectTransform* hand = hand_tutorial.get();
    if (!hand) return;
    hint_.Kill();
    const float length = delta.Length();
    // Shortens a long pull but keeps its direction: a length of 520 is multiplied by 260 / 520 =
    // 0.5. A zero delta never gets here, so there is no division by zero.
    if (length > kHintLongest) delta = delta * (kHintLongest / length);
    const eng::Vec2 start = base ? base->NeedleOnCanvas() : eng::Vec2{};
    hand->SetAnchoredPosition(start);
    // A zero pull has no direction to show, so the hand is hidden.
    hand->gameObject()->SetActive(length > 0);
    hint_ = eng::Tweens::AnchorPos(hand, start + delta, kHintSeconds)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Restart)
                .SetTarget(hand->gameObject());
}

void SewingMachineSceneScript::SelectGroup(int index) {
    SoundController::Play(TypeSound::button);
    SelectScroll(index);
}

void SewingMachineSceneScript::SelectScroll(int index) {
    // Each tab gets its picture from the list for its state; a tab without a picture at its
    // position keeps the one it has.
    for (int i = 0; i < int(tap_scroll.size()); ++i) {
        eng::UIImage* tab = tap_scroll[size_t(i)].get();
        const auto& pictures = i == index ? sp_Tap_selected : sp_Tap_unselected;
        if (tab && i < int(pictures.size()) && pictures[size_t(i)]) tab->SetSprite(pictures[size_t(i)]);
    }
    // An index other than kClewTab lists the needles.
    const bool clews = index == kClewTab;
    GameLogger::LogButtonGame(clews ? "Clew" : "Needle");
    OnPickGroupAction.Invoke(clews ? kClewTab : kNeedleTab);
    if (ItemScroller* scroller = itemScroller.get())
        scroller->SetLayout(kCellSize, kCellSpacing, kPaddingTopBottom, kPaddingTopBottom, kPaddingSides,
                            kPaddingSides);
    handOnItemOffset = kHandOnItemOffset;
    ResetListItem(clews ? ResourceItemType::Clew : ResourceItemType::Needle);
}

void SewingMachineSceneScript::SelectClew(int index) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. With four
    // colours, index 9 takes colour 3.
    if (list_color.empty()) return;
    const eng::Color color = list_color[size_t(std::clamp(index, 0, int(list_color.size()) - 1))];
    if (SewingMachineScript* b = base.get()) b->SetThreadColor(color);
    eng::SkeletonGraphic* machine = sewingMachineAnim.get();
    if (!machine || !machine->valid()) return;
    for (const char* name : kThreadSlots)
        if (eng::Slot* slot = machine->skeleton()->FindSlot(name)) slot->color = color;
}

void SewingMachineSceneScript::SelectNeedle(int index) {
    eng::SkeletonGraphic* machine = sewingMachineAnim.get();
    if (!machine || !machine->valid()) return;
    // Skins count from 1, needles from 0: needle 0 wears skin "1".
    if (!machine->skeleton()->SetSkin(std::to_string(index + 1))) return; // a needle without a look: as it was
    machine->skeleton()->SetSlotsToSetupPose();
    // The setup pose also resets the slot colours, so the thread colour has to be put on again
    // after it.
    SelectClew(lastThread_);
    machine->state()->SetAnimation(0, kIdleAnimation, false);
}

void SewingMachineSceneScript::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                               std::shared_ptr<eng::Sprite> ItemSprite2) {
    SceneScriptWithItemList::ClickButtonItem(item, ItemSprite, ItemSprite2);
    if (item.ItemType == ResourceItemType::Clew) {
        // Remembered for SelectNeedle; a negative index counts as the first clew.
        lastThread_ = std::max(0, item.ItemIndexForCharacter);
        SelectClew(lastThread_);
    } else if (item.ItemType == ResourceItemType::Needle) {
        SelectNeedle(std::max(0, item.ItemIndexForCharacter));
    }
}

bool SewingMachineSceneScript::IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) {
    (void)ItemIndex;
    // The kind is compared too, because needles and clews share index numbers: needle 2 must not
    // look chosen when clew 2 is.
    return lastListItemType == GameDataState::currentSelectedClothesItemType &&
           ItemIndexForCharacter == GameDataState::currentSelectedClothesItemIndex;
}

} // namespace game
