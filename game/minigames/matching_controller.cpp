/*
 * Runs one round of a drag-and-match puzzle, from the random deal to the end screen. Start deals
 * pictures to the outlines and slots, Update runs the clock, and the touch calls come in the order
 * ChooseAnswer, MoveAnswer, MouseUp, sharing curMoveObject, parentObj and curAnswerObject. Names
 * tie the two sides together: a piece called "vay1" belongs to the outline "vay1Answer". A round
 * ends through the clock or the last match, and both go through OpenEndGamePopup, which clears
 * isCounting and isDrag.
 */
#include "game/minigames/matching_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/minigames/mini_game_end_screen.h"

namespace game {
namespace {

// The drop rule is a 3D distance d from an outline on a board that lies kBoardDistance world units behind the
// plane the pieces are dragged in: d < T accepts. So a drop is accepted within sqrt(T^2 - 90^2) of the
// outline in the plane: about 0.95 world units (T = 90.005), 1.34 for the long dress "vay1" (T = 90.01). A drop
// dead on the outline (d = 90 exactly) is accepted too: the rule this comes from also asked for d > 90, which
// only ever refused a perfect drop. Worked in double: in float the sum would round a whole ring around the
// outline to d = 90.
constexpr double kBoardDistance = 90;
constexpr double kThreshold = 90.005;
constexpr double kWideThreshold = 90.01;
constexpr const char* kWideOutline = "vay1Answer";
/// The 2D view is 10 world units high.
constexpr float kViewHeight = 10;
// Draws include both ends: of 0 to 9, the five below kVariantAUnder give variant A and the other
// five variant B.
constexpr int kVariantDraws = 9;
constexpr int kVariantAUnder = 5;
constexpr int kSwapDraws = 99;
constexpr int kSwapAbove = 50;

} // namespace

// A countdown that has run past zero stays at "0:00"; 59.9 gives "0:59" and 125 gives "2:05".
std::string MatchingController::ClockText(float seconds) {
    const int whole = std::max(0, int(seconds)); // cut toward zero
    const int s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

bool MatchingController::Accepts(const std::string& outlineName, double planeDistance) {
    const double threshold = outlineName == kWideOutline ? kWideThreshold : kThreshold;
    const double d = std::sqrt(kBoardDistance * kBoardDistance + planeDistance * planeDistance);
    return d < threshold;
}

// Ten slots give 2500; four would give 1000 and are raised to 1250, so the strip stops shrinking
// below five slots.
float MatchingController::StripWidth(int activeSlots) {
    return std::clamp(float(activeSlots) * kSlotWidth, kStripMin, kStripMax);
}

// The folder is dropped, so a picture ending in "PieceA/vay1" and its "PieceB/vay1" twin both lead
// to the same outline.
std::string MatchingController::PictureName(const eng::Sprite& sprite) {
    const size_t slash = sprite.name.find_last_of('/');
    return slash == std::string::npos ? sprite.name : sprite.name.substr(slash + 1);
}

void MatchingController::Awake() {
    if (!instances) instances = this;
    if (GameManager::instance) GameManager::instance->HideLoadingScene();
}

// Only the registered controller clears the pointer, so destroying a second one leaves the live
// game reachable.
void MatchingController::OnDestroy() {
    if (instances == this) instances = nullptr;
}

void MatchingController::Start() {
    isDrag = true;
    StartCreateSkein();
    isCounting = true;
    if (eng::Text* clock = timeCountDownText.get()) clock->SetText(ClockText(timeCountDown));
    if (SoundController::instance) SoundController::instance->PlaySoundBGMinigame(TypeSound::background_minigame_2);
}

void MatchingController::Update() {
    if (!isCounting) return;
    timeCountDown -= eng::Time::deltaTime;
    if (eng::Text* clock = timeCountDownText.get()) clock->SetText(ClockText(timeCountDown));
    // Opening the popup clears isCounting, so the next Update returns early and the clock ends the
    // round once.
    if (timeCountDown <= 0) OpenEndGamePopup();
}

// ---- dealing ----

void MatchingController::StartCreateSkein() {
    listSpriteName.clear();
    // Only two lists bound the loop; sp_Answer, sp_Answer2 and spriteImage2 are indexed unchecked
    // and must be at least as long.
    for (size_t i = 0; i < spriteImage.size() && i < img_Answer.size(); ++i) {
        eng::UIImage* outline = img_Answer[i].get();
        if (!outline) continue;
        if (eng::Random::Int(0, kVariantDraws) < kVariantAUnder) {
            outline->SetSprite(sp_Answer[i]);
        } else {
            // spriteImage is the pool RandomAnswer draws from, so the piece has to change variant
            // along with its outline.
            spriteImage[i] = spriteImage2[i];
            outline->SetSprite(sp_Answer2[i]);
            if (int(i) == kMovedOutline) {
                const eng::Vec3 p = outline->transform()->localPosition();
                outline->transform()->SetLocalPosition({p.y, kMovedOutlineY, 0});
            }
        }
        outline->SetNativeSize();
    }
    // Dealing waits until the variants are settled, and SetSizeScroll comes last because
    // RandomAnswer may switch slots off.
    for (const eng::Ref<eng::GameObject>& slot : cloneItemPlay)
        if (eng::GameObject* s = slot.get()) RandomAnswer(*s);
    RandomRectSomeItem();
    SetSizeScroll();
}

void MatchingController::RandomAnswer(eng::GameObject& slot) {
    eng::GameObject* piece = PieceOf(slot);
    eng::UIImage* image = piece ? piece->GetComponent<eng::UIImage>() : nullptr;
    if (!image || spriteImage.empty()) return;
    auto dealt = [this](const std::string& name) {
        return std::find(listSpriteName.begin(), listSpriteName.end(), name) != listSpriteName.end();
    };
    // With every name dealt already the slot stays out of the game rather than drawing for ever.
    const bool anyLeft = std::any_of(spriteImage.begin(), spriteImage.end(),
                                     [&](const auto& sprite) { return sprite && !dealt(PictureName(*sprite)); });
    if (!anyLeft) {
        slot.SetActive(false);
        return;
    }
    std::shared_ptr<eng::Sprite> sprite;
    do {
        sprite = spriteImage[size_t(eng::Random::Index(int(spriteImage.size())))];
    } while (!sprite || dealt(PictureName(*sprite)));
    image->SetSprite(sprite);
    image->SetNativeSize();
    // The name marks this picture as dealt and is what ChooseAnswer later extends to find the
    // outline.
    piece->name = PictureName(*sprite);
    listSpriteName.push_back(piece->name);
}

// Swaps whole board places, so an outline parented to a place travels with it and keeps its own
// offset. A last entry without a partner is ignored.
void MatchingController::RandomRectSomeItem() {
    for (size_t i = 0; i + 1 < rect_random_swap.size(); i += 2) {
        eng::RectTransform* a = rect_random_swap[i].get();
        eng::RectTransform* b = rect_random_swap[i + 1].get();
        if (!a || !b || eng::Random::Int(0, kSwapDraws) <= kSwapAbove) continue;
        const eng::Vec3 pa = a->localPosition();
        a->SetLocalPosition(b->localPosition());
        b->SetLocalPosition(pa);
    }
}

// Counts active slots while placing them: the first is centred at 125, the next at 375. Call it
// again whenever a slot is switched on or off, or the strip keeps a gap and its old width.
void MatchingController::SetSizeScroll() {
    int active = 0;
    for (const eng::Ref<eng::GameObject>& ref : cloneItemPlay) {
        eng::GameObject* slot = ref.get();
        if (!slot || !slot->activeSelf()) continue;
        // The slots that are left close up from the strip's left edge.
        if (eng::RectTransform* rt = slot->rectTransform())
            rt->SetAnchoredPosition({(float(active) + 0.5f) * kSlotWidth, 0});
        ++active;
    }
    eng::ScrollRect* scroll = scrollRect.get();
    if (eng::RectTransform* content = scroll ? scroll->content.get() : nullptr)
        content->SetSizeDelta({StripWidth(active), kStripHeight});
}

// ---- dragging ----

eng::GameObject* MatchingController::PieceOf(const eng::GameObject& slot) const {
    return slot.transform()->childCount() > 0 ? slot.transform()->GetChild(0)->gameObject() : nullptr;
}

eng::UIImage* MatchingController::OutlineNamed(const std::string& name) const {
    for (const eng::Ref<eng::UIImage>& ref : img_Answer)
        if (eng::UIImage* outline = ref.get(); outline && outline->gameObject()->name == name) return outline;
    return nullptr;
}

// Reaches pieces through their slots, so one lifted onto the drag layer is not found. A piece in
// an inactive slot stays untouchable even when `take` is true.
void MatchingController::SetPiecesTakeTouches(bool take, const eng::GameObject* except) {
    for (const eng::Ref<eng::GameObject>& ref : cloneItemPlay) {
        eng::GameObject* slot = ref.get();
        eng::GameObject* piece = slot ? PieceOf(*slot) : nullptr;
        if (!piece || piece == except) continue;
        if (auto* image = piece->GetComponent<eng::UIImage>())
            image->SetRaycastTarget(take && piece->activeInHierarchy());
    }
}

void MatchingController::ChooseAnswer(eng::GameObject& piece) {
    // One piece at a time: a second press is ignored until MouseUp clears curMoveObject.
    if (!isDrag || curMoveObject) return;
    eng::Transform* slot = piece.transform()->parent();
    if (!slot) return;
    parentObj = slot;
    moveObj = piece.transform();
    currentPos = piece.transform()->position();
    // Runs before the piece leaves its slot, so the piece must be excepted here or it would lose
    // its own touches.
    SetPiecesTakeTouches(false, &piece);
    curMoveObject = &piece;
    // With no outline of that name curAnswerObject stays null, and MouseUp then refuses the drop
    // wherever it lands.
    eng::UIImage* outline = OutlineNamed(piece.name + "Answer");
    curAnswerObject = outline ? outline->gameObject() : nullptr;
    // Out of the strip (and its mask) while it is dragged.
    if (eng::Transform* layer = bg.get()) piece.transform()->SetParent(layer, true);
}

void MatchingController::MoveAnswer(eng::GameObject& piece, eng::Vec2 pointerPixels) {
    mousePos = pointerPixels;
    if (!isDrag) {
        SetPiecesTakeTouches(false);
        return;
    }
    if (curMoveObject.get() != &piece) return;
    piece.transform()->SetPosition({pointerPixels.x, pointerPixels.y, 0});
}

void MatchingController::MouseUp() {
    eng::GameObject* piece = curMoveObject.get();
    eng::Transform* slot = parentObj.get();
    if (!piece || !slot) return;
    // Back in its slot first, so that PieceOf finds the piece again when touches are restored
    // below.
    piece->transform()->SetParent(slot, true);
    eng::GameObject* outline = curAnswerObject.get();
    bool accepted = false;
    if (outline) {
        // Canvas positions are screen pixels; the view is 10 world units high.
        const eng::Vec3 a = outline->transform()->position(), b = piece->transform()->position();
        const double pixels = std::hypot(double(a.x - b.x), double(a.y - b.y));
        // The floor of 1 keeps the division below defined if the screen height is reported as
        // zero.
        const int height = std::max(1, eng::Input::screenHeight());
        accepted = Accepts(outline->name, pixels * kViewHeight / height);
    }
    curMoveObject = nullptr;
    curAnswerObject = nullptr;
    if (!accepted) {
        piece->transform()->SetLocalPosition({0, 0, 0});
        // If the round ended during the drag, isDrag is false and the pieces must stay
        // untouchable.
        if (isDrag) SetPiecesTakeTouches(true);
        SoundController::Play(TypeSound::match_false);
        return;
    }
    ++statusCount;
    // Hidden before the next calls, so SetSizeScroll leaves the slot out and the matched piece
    // gets no touches back.
    slot->gameObject()->SetActive(false);
    SetSizeScroll();
    if (auto* image = outline->GetComponent<eng::UIImage>()) image->SetColor({1, 1, 1, 1});
    if (isDrag) SetPiecesTakeTouches(true);
    int slots = 0;
    for (const eng::Ref<eng::GameObject>& ref : cloneItemPlay)
        if (ref) ++slots;
    if (statusCount >= slots) OpenEndGamePopup();
    SoundController::Play(TypeSound::match_true);
}

// ---- the end ----

void MatchingController::OpenEndGamePopup() {
    isCounting = false;
    isDrag = false;
    SetPiecesTakeTouches(false);
    // The last match with 0.6 seconds left passes true, with 0.5 or less false; running out of
    // time also passes false.
    if (MiniGameEndScreen* end = endScreen.get()) end->Open(timeCountDown > kWinMargin);
}

// The result lives in the end screen; without one, both queries answer false.
bool MatchingController::gameover() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->gameover;
}

bool MatchingController::wingame() const {
    const MiniGameEndScreen* end = endScreen.get();
    return end && end->wingame;
}

} // namespace game
