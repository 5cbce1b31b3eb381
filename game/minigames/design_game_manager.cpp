/*
 * Runs one round of an outfit-copying game: it draws five random answers for the model girl,
 * records five choices for the player's girl and scores how many agree. Start sets up the player's
 * girl and calls DressModel, which draws the answers, spends the first look and dresses the model,
 * while Clock waits out that look. The Select methods then record choices until CheckAnswer sets
 * checked_, which locks choices and looks. From there ShowResult counts the score up and opens the
 * end screen. Answers and choices are list positions from 0, with -1 for none.
 */
#include "game/minigames/design_game_manager.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader_design_mini_game.h"
#include "game/character/design_outfits.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/minigames/design_girls.h"
#include "game/minigames/mini_game_end_screen.h"

namespace game {
namespace {

// Tabs sit 100 units apart from y 260 down. The chosen one doubles in size, so TabPlace lowers it
// by 50 and those below it by a whole step, which leaves 150 units between its centre and each
// neighbour's.
constexpr float kTabTop = 260;
constexpr float kTabStep = 100;
constexpr float kChosenX = -15;
constexpr float kChosenDrop = 50;
/// The slots the outfit colour tints (slot colours stay when attachments change).
constexpr const char* kTintedSlots[] = {"dress", "clothes/L_arm", "clothes/R_arm"};

// A position outside the dress list, such as -1 for no dress, gives ratio 1 instead of reading
// outside the table.
float LaceRatio(int dress) {
    return dress >= 0 && dress < kDesignChoices ? kLaceScaleRatioList[dress] : 1.0f;
}

// Turns a list position into the dress number the loader takes. It does no range check, so callers
// pass a drawn answer or a position that passed IsChoice.
int Dress(int choice) {
    return kDressIndexList[choice];
}

bool IsChoice(int i) {
    return i >= 0 && i < kDesignChoices;
}

} // namespace

// The first zero is fixed text, so the form holds for 0 to 599 seconds: 65 gives m 1 and s 5,
// hence "01:05".
std::string DesignGameManager::ClockText(int seconds) {
    const int m = seconds / 60, s = seconds % 60;
    return "0" + std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// Adds one for each position where both hold the same value. The >= 0 test keeps an unmade choice
// (-1) from matching an answer that was not drawn, also -1.
int DesignGameManager::MatchCount(const std::array<int, 5>& answers, const std::array<int, 5>& choices) {
    int a = 0;
    for (size_t i = 0; i < answers.size(); ++i)
        a += choices[i] >= 0 && choices[i] == answers[i];
    return a;
}

// With tab 2 chosen, tab 1 stays at 160, tab 2 goes from 60 to 10 and 15 units left, and tab 3
// goes from -40 to -140. A chosen value outside the tabs gives the plain column.
eng::Vec3 DesignGameManager::TabPlace(int t, int chosen) {
    const float y = kTabTop - kTabStep * float(t);
    if (chosen < 0 || chosen >= kTabs || t < chosen) return {0, y, 0};
    if (t == chosen) return {kChosenX, y - kChosenDrop, 0};
    return {0, y - kTabStep, 0};
}

void DesignGameManager::Awake() {
    if (!instances) instances = this;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
}

// Only the registered instance clears the pointer, so destroying a second one leaves the first
// reachable.
void DesignGameManager::OnDestroy() {
    if (instances == this) instances = nullptr;
}

void DesignGameManager::Start() {
    if (SoundController::instance) SoundController::instance->PlaySoundBGMinigame(TypeSound::background_minigame_1);
    AtlasRegionLoader_DesignMiniGame* loader = atlasRegionLoader.get();
    DesginCharacter* girl = character.get();
    if (loader && girl) loader->SetDefaultClothes_Girl(girl->skeletonAnimation.get(), 0);
    // Drawn before SetSkinIndex and DressModel use it, since both girls share this look. Skins
    // count from 1, hence the + 1.
    characterIndex = eng::Random::Int(0, 2);
    if (girl) girl->SetSkinIndex(characterIndex + 1);
    if (popupCheckAnswer) popupCheckAnswer->SetActive(false);
    // limitTime starts one above the time shown because Clock decrements before it writes: 31
    // shows "00:30" here and again at the first tick.
    if (eng::Text* t = textTime.get()) t->SetText(ClockText(limitTime - 1));
    SelectTap(0);
    DressModel();
    clock_ = StartRoutine(Clock());
}

// ---- the model ----

void DesignGameManager::DressModel() {
    // The first look goes through ShowModel too, so it takes one from countShow (4 becomes 3) and
    // starts the hide timer.
    ShowModel();
    eng::Transform* holder =
        panelModel && panelModel->transform()->childCount() > 0 ? panelModel->transform()->GetChild(0) : nullptr;
    if (holder) holder->SetLocalPosition({kOutOfViewX, 0, 0});
    DesginModel* girl = model.get();
    if (!girl) return;
    // The skin comes first: SetSkinIndex resets the slots to the setup pose and would undo a tint
    // or clothes put on earlier.
    girl->SetSkinIndex(characterIndex + 1);
    dressAnswer = eng::Random::Int(0, kDesignChoices - 1);
    colorAnswer = eng::Random::Int(0, kDesignChoices - 1);
    stickerAnswer = eng::Random::Int(0, kDesignChoices - 1);
    beltAnswer = eng::Random::Int(0, kDesignChoices - 1);
    voanAnswer = eng::Random::Int(0, kDesignChoices - 1);
    AtlasRegionLoader_DesignMiniGame* loader = atlasRegionLoader.get();
    if (!loader) return;
    eng::SkeletonGraphic* graphic = girl->skeletonAnimation.get();
    eng::Ref<eng::Transform> shown(holder);
    eng::Ref<DesignGameManager> self(this);
    // The dress goes on in a routine that may finish later, so the callback holds Refs and tests
    // them before use. Colour, sticker, belt and lace below do not wait for it.
    StartRoutine(loader->ChangeClothes_Girl_Dress_Model(graphic, Dress(dressAnswer), characterIndex,
                                                        LaceRatio(dressAnswer), [shown, self] {
                                                            if (eng::Transform* t = shown.get())
                                                                t->SetLocalPosition({0, 0, 0});
                                                            if (DesignGameManager* g = self.get())
                                                                g->modelDressed_ = true;
                                                        }));
    if (size_t(colorAnswer) < colors.size()) TintOutfit(*girl, colors[size_t(colorAnswer)]);
    loader->ChangeClothes_Girl_Sticker(graphic, stickerAnswer);
    loader->ChangeClothes_Girl_Belt(graphic, beltAnswer);
    loader->ChangeClothes_Girl_Lace(graphic, voanAnswer, LaceRatio(dressAnswer));
}

// Sets the slot colours outright, so a new colour replaces the last one instead of mixing with it.
// Slots the rig lacks are skipped.
void DesignGameManager::TintOutfit(DesignGirl& girl, const eng::Color& colour) {
    eng::SkeletonGraphic* graphic = girl.skeletonAnimation.get();
    eng::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
    if (!skeleton) return;
    for (const char* name : kTintedSlots)
        if (eng::Slot* slot = skeleton->FindSlot(name)) slot->color = colour;
}

void DesignGameManager::ShowModel() {
    if (countShow <= 0 || checked_) return;
    --countShow;
    if (eng::Text* t = textShow.get()) t->SetText(std::to_string(countShow));
    if (panelModel) panelModel->SetActive(true);
    // Stopping the running timer gives a look opened during another its full time; otherwise the
    // older timer would close the panel early.
    StopRoutine(hideModel_);
    hideModel_ = StartRoutine(HideModelLater());
}

eng::Routine DesignGameManager::HideModelLater() {
    co_await eng::Seconds(timeShowModel);
    OffModel();
}

// Serves both the timer and CheckAnswer. Stopping the timer here keeps it from firing after an
// early close.
void DesignGameManager::OffModel() {
    StopRoutine(hideModel_);
    if (panelModel) panelModel->SetActive(false);
}

// ---- the clock ----

eng::Routine DesignGameManager::Clock() {
    // Waits as long as the first look lasts. With 5 seconds and limitTime 31, the first tick comes
    // at 5 s and zero at 35 s.
    co_await eng::Seconds(timeShowModel);
    while (true) {
        --limitTime;
        if (eng::Text* t = textTime.get()) t->SetText(ClockText(std::max(0, limitTime)));
        if (limitTime <= 0) {
            CheckAnswer();
            co_return;
        }
        co_await eng::Seconds(1);
    }
}

// ---- tabs and choices ----

void DesignGameManager::SelectTap(int tab) {
    // A tab outside 0 to 4 leaves the buttons where they are, but the second loop then closes
    // every list.
    if (tab >= 0 && tab < kTabs)
        for (int t = 0; t < kTabs; ++t) {
            eng::Button* button = btn_Tap[size_t(t)].get();
            if (!button) continue;
            button->transform()->SetLocalPosition(TabPlace(t, tab));
            const float scale = TabScale(t, tab);
            button->transform()->SetLocalScale({scale, scale, 1});
        }
    for (int t = 0; t < kTabs; ++t)
        if (eng::GameObject* list = list_scroll[size_t(t)].get()) list->SetActive(t == tab);
}

// dressSelected keeps the list position, as dressAnswer does, so MatchCount can compare them; only
// the loader gets the dress number. No callback is needed because the player's girl is not hidden
// while she changes.
void DesignGameManager::SelectDress(int i) {
    if (!IsChoice(i) || checked_) return;
    dressSelected = i;
    DesginCharacter* girl = character.get();
    if (AtlasRegionLoader_DesignMiniGame* loader = atlasRegionLoader.get(); loader && girl)
        StartRoutine(loader->ChangeClothes_Girl_Dress_Model(girl->skeletonAnimation.get(), Dress(i), characterIndex,
                                                            LaceRatio(i), nullptr));
}

// The extra size test refuses a position that has no entry in colors, before it is recorded.
void DesignGameManager::SelectColor(int i) {
    if (!IsChoice(i) || checked_ || size_t(i) >= colors.size()) return;
    colorSelected = i;
    if (DesginCharacter* girl = character.get()) TintOutfit(*girl, colors[size_t(i)]);
}

void DesignGameManager::SelectSticker(int i) {
    if (!IsChoice(i) || checked_) return;
    stickerSelected = i;
    if (AtlasRegionLoader_DesignMiniGame* loader = atlasRegionLoader.get(); loader && character)
        loader->ChangeClothes_Girl_Sticker(character->skeletonAnimation.get(), i);
}

void DesignGameManager::SelectBelt(int i) {
    if (!IsChoice(i) || checked_) return;
    beltSelected = i;
    if (AtlasRegionLoader_DesignMiniGame* loader = atlasRegionLoader.get(); loader && character)
        loader->ChangeClothes_Girl_Belt(character->skeletonAnimation.get(), i);
}

// Fits the lace to the player's own dress through LaceRatio, whatever the model wears.
void DesignGameManager::SelectVoan(int i) {
    // A lace goes over a dress: without one chosen it does nothing.
    if (!IsChoice(i) || checked_ || dressSelected < 0) return;
    voanSelected = i;
    if (AtlasRegionLoader_DesignMiniGame* loader = atlasRegionLoader.get(); loader && character)
        loader->ChangeClothes_Girl_Lace(character->skeletonAnimation.get(), i, LaceRatio(dressSelected));
}

void DesignGameManager::PlaySoundOnClick() {
    SoundController::Play(TypeSound::button);
}

void DesignGameManager::PlaySoundSelectItemOnClick() {
    SoundController::Play(TypeSound::select_item_quan_ao);
}

// ---- the check and the end ----

void DesignGameManager::CheckAnswer() {
    // The check button and the clock both lead here; the flag lets the first call through and
    // turns later ones away.
    if (checked_) return;
    checked_ = true;
    OffModel();
    if (popupCheckAnswer) popupCheckAnswer->SetActive(true);
    // Both lists must keep the same order, as MatchCount compares by position.
    const int a = MatchCount({dressAnswer, colorAnswer, stickerAnswer, beltAnswer, voanAnswer},
                             {dressSelected, colorSelected, stickerSelected, beltSelected, voanSelected});
    eng::Transform* holder = popupCheckAnswer && popupCheckAnswer->transform()->childCount() > 0
                                 ? popupCheckAnswer->transform()->GetChild(0)
                                 : nullptr;
    // OnCheckAnswer moves the model out of the panel OffModel has just hidden, so she shows again
    // inside the popup.
    if (model) model->OnCheckAnswer(holder);
    if (character) character->OnCheckAnswer(holder);
    StartRoutine(ShowResult(a));
}

// Three matches give a bar of 0.6 and 60 %; half a second in, k is 0.5 and they read 0.3 and 30 %.
// Capping k at 1 makes the last frame land on the exact score.
eng::Routine DesignGameManager::ShowResult(int matches) {
    const float bar = float(matches) * 0.2f;
    const int score = matches * 20;
    for (float t = 0;; t += eng::Time::deltaTime) {
        const float k = std::min(1.0f, t / kResultSeconds);
        if (eng::UIImage* fill = percent.get()) fill->SetFillAmount(bar * k);
        if (eng::Text* text = textPercent.get()) text->SetText(std::to_string(int(std::lround(score * k))) + "%");
        if (k >= 1) break;
        co_await eng::NextFrame();
    }
    co_await eng::Seconds(kEndDelay - kResultSeconds);
    // After an early check Clock has kept ticking until now; had it reached zero meanwhile,
    // checked_ would have made its CheckAnswer call return.
    StopRoutine(clock_);
    OpenEndGamePopup(matches == 5);
}

void DesignGameManager::OpenEndGamePopup(bool won) {
    if (MiniGameEndScreen* end = endScreen.get()) end->Open(won);
}

// The end screen holds the outcome; without one, both this and wingame are false.
bool DesignGameManager::gameover() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->gameover;
}

bool DesignGameManager::wingame() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->wingame;
}

} // namespace game
