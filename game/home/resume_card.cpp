/*
 * Offers an unfinished garment on the home scene and carries out the child's answer.
 * BuildResumeCard makes the hidden card and a script on an object of its own, then hands the
 * script references to the parts. When the script starts it loads the saved progress, and only if
 * there is some does it fill in the picture, connect the buttons and show the card. The loaded
 * garment stays in offered_, which both answers work from: yes passes it to the recorder, no
 * removes the file and clears it.
 */
#include "game/home/resume_card.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/items/resource_item_data.h"
#include "game/ui/popups/ui_kit.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/garment_progress_recorder.h"

namespace game {
namespace {

constexpr eng::Vec2 kCardSize{900, 640};
/// The garment's picture sits in the card's frame; the two answers below it.
constexpr eng::Vec2 kPicturePosition{0, 90};
constexpr float kPictureSize = 280;
constexpr float kAnswerSize = 210;
// With a size of 210, the answers reach from -290 to -80 in height. That keeps them inside the
// card's lower edge at -320 and 30 below the picture, which ends at 90 - 140 = -50.
constexpr eng::Vec2 kYesPosition{-200, -185};
constexpr eng::Vec2 kNoPosition{200, -185};
constexpr float kPulse = 1.08f;
constexpr float kPulseSeconds = 0.7f;

eng::Button* AddAnswer(eng::Transform* parent, const char* name, const char* icon, eng::Vec2 at, eng::Color fallback) {
    eng::UIImage* image = widgets::AddImage(parent, name, icon, at, {kAnswerSize, kAnswerSize}, fallback);
    // The button sits on the same object as this image, which has to be a raycast target for taps
    // to reach it.
    image->SetRaycastTarget(true);
    return image->gameObject()->AddComponent<eng::Button>();
}

/// The garment model's list picture; the kind's first sample's icon when the child's list has no such model.
std::shared_ptr<eng::Sprite> GarmentPicture(const GarmentProgress& garment) {
    // Two things can be missing here, the catalogue for the child or the picture in it, and both
    // lead to the sample icon below.
    if (auto catalogue = ResourceItemData::ForCharacter(garment.child))
        if (auto sprite = catalogue->GetThumbnailSprite(garment.garmentKind, garment.garmentIndex)) return sprite;
    const std::string kind(ResourceItemTypeName(garment.garmentKind));
    return widgets::LoadSpriteOrNull("SampleClothes/" + kind + "/Icon_0");
}

} // namespace

ResumeCard BuildResumeCard(eng::Transform* root) {
    eng::GameObject* dimmer = ui::Dimmer(root, "ResumeCard");
    if (auto* shade = dimmer->GetComponent<eng::UIImage>())
        shade->SetRaycastTarget(true); // the home buttons behind wait for the answer
    eng::UIImage* panel =
        widgets::AddImage(dimmer->transform(), "ResumePanel", "Scenes/Home/ResumeCard", {}, kCardSize, widgets::kCream);
    panel->SetRaycastTarget(true);
    eng::UIImage* picture =
        widgets::AddImage(panel->transform(), "ResumeGarment", "", kPicturePosition, {kPictureSize, kPictureSize});
    picture->SetRaycastTarget(false);
    eng::Button* yes =
        AddAnswer(panel->transform(), "ResumeYes", "UI/Icons/Accept", kYesPosition, {0.45f, 0.78f, 0.4f, 1});
    eng::Button* no = AddAnswer(panel->transform(), "ResumeNo", "UI/Icons/Close", kNoPosition, {0.9f, 0.35f, 0.35f, 1});
    // Yes grows to 1.08 in 0.7 seconds and shrinks back in another 0.7, without end, which draws
    // the eye to it rather than to no.
    eng::Tweens::Scale(yes->transform(), kPulse, kPulseSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
    dimmer->SetActive(false);

    // Kept outside the dimmer, so that hiding the card does not also switch off the script that
    // has to show it.
    auto* script = eng::GameObject::Create("ResumeCardScript")->AddComponent<ResumeCardScript>();
    script->card = dimmer;
    script->garmentPicture = picture;
    script->yesButton = yes;
    script->noButton = no;
    return {script, dimmer};
}

void ResumeCardScript::Start() {
    offered_ = GarmentProgress::Load();
    eng::GameObject* shown = card.get();
    // Without a garment nothing is connected and the card stays as hidden as it was built.
    if (!offered_ || !shown) return;
    if (eng::UIImage* picture = garmentPicture.get())
        if (std::shared_ptr<eng::Sprite> sprite = GarmentPicture(*offered_)) {
            picture->SetSprite(sprite);
            picture->SetPreserveAspect(true);
        }
    if (eng::Button* yes = yesButton.get()) yesToken_ = yes->onClick.Subscribe(this, [this] { GoOn(); });
    if (eng::Button* no = noButton.get()) noToken_ = no->onClick.Subscribe(this, [this] { GiveUp(); });
    // Comes last, so the card appears with its picture set and its buttons already answering.
    shown->SetActive(true);
}

void ResumeCardScript::OnDestroy() {
    if (eng::Button* yes = yesButton.get()) yes->onClick.Unsubscribe(yesToken_);
    if (eng::Button* no = noButton.get()) no->onClick.Unsubscribe(noToken_);
}

void ResumeCardScript::GoOn() {
    if (!offered_) return;
    GameLogger::LogButtonGame("ResumeYes");
    SoundController::Play(TypeSound::button);
    // A second tap would otherwise call ResumeWith again, because offered_ keeps its value after
    // the first.
    if (eng::Button* yes = yesButton.get()) yes->SetInteractable(false); // one garment model change
    GarmentProgressRecorder::ResumeWith(*offered_);
}

void ResumeCardScript::GiveUp() {
    GameLogger::LogButtonGame("ResumeNo");
    SoundController::Play(TypeSound::button);
    GarmentProgress::Remove();
    // Once this is empty, a later GoOn returns at its first check and cannot bring back the
    // garment just given up.
    offered_.reset();
    if (eng::GameObject* shown = card.get()) shown->SetActive(false);
}

} // namespace game
