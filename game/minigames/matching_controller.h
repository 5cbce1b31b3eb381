#pragma once
// MatchingController: the matching game. A board shows the outlines of ten garments (tinted grey); a strip
// below holds the pieces in random order. Each deal picks variant A or B of every garment (variant B also
// nudges the tenth outline), gives every slot a different piece, and swaps each of three pairs of board
// places with probability 49 in 100. The player drags a piece out of the strip (the other pieces stop taking
// touches meanwhile) and drops it: close enough to its own outline (MatchRule) the outline shows in full
// colour and the slot leaves the strip; anywhere else the piece springs back. The 21-second clock shows
// "0:20" from the first frame; matching every piece with more than half a second left wins, the clock
// reaching 0 loses (MiniGameEndScreen).
//
//     MatchingController::instances->StartCreateSkein();         // a fresh deal
//     MatchingController::ClockText(65.3f);                       // "1:05"
//     MatchingController::Accepts("vay1Answer", 1.2);             // true: within 1.34 units in the plane
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class MiniGameEndScreen;

class MatchingController : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "Matching";
    static constexpr float kStartSeconds = 21;
    /// More than this many seconds left when the last piece is matched wins.
    static constexpr float kWinMargin = 0.5f;
    static constexpr float kSlotWidth = 250;
    static constexpr float kStripMin = 1250;
    static constexpr float kStripMax = 2750;
    static constexpr float kStripHeight = 300;
    /// The variant-B outline of this garment is moved (its art sits higher in its place).
    static constexpr int kMovedOutline = 9;
    static constexpr float kMovedOutlineY = 22;

    /// The live game (the first one created while none lives).
    static inline MatchingController* instances = nullptr;

    float timeCountDown = kStartSeconds;
    eng::Ref<eng::Text> timeCountDownText;
    bool isCounting = true;
    bool isDrag = true;
    int statusCount = 0;
    /// Per garment index: its outline on the board, the outline looks and the piece looks of both variants.
    std::vector<eng::Ref<eng::UIImage>> img_Answer;
    std::vector<std::shared_ptr<eng::Sprite>> sp_Answer, sp_Answer2;
    std::vector<std::shared_ptr<eng::Sprite>> spriteImage, spriteImage2;
    /// The strip's slots; each has one child, the draggable piece.
    std::vector<eng::Ref<eng::GameObject>> cloneItemPlay;
    /// Piece names dealt so far.
    std::vector<std::string> listSpriteName;
    eng::Vec3 currentPos{};
    eng::Ref<eng::GameObject> curMoveObject;
    eng::Ref<eng::GameObject> curAnswerObject;
    eng::Vec2 mousePos{};
    eng::Ref<eng::ScrollRect> scrollRect;
    /// Three pairs (0, 1), (2, 3), (4, 5) of board places that may swap.
    std::vector<eng::Ref<eng::RectTransform>> rect_random_swap;
    /// The parent of a piece while it is dragged (above the strip).
    eng::Ref<eng::Transform> bg;
    eng::Ref<eng::Transform> moveObj;
    eng::Ref<eng::Transform> parentObj;
    eng::Ref<MiniGameEndScreen> endScreen;

    void StartCreateSkein();
    void RandomAnswer(eng::GameObject& slot);
    void RandomRectSomeItem();
    void SetSizeScroll();
    void ChooseAnswer(eng::GameObject& piece);
    void MoveAnswer(eng::GameObject& piece, eng::Vec2 pointerPixels);
    void MouseUp();
    void OpenEndGamePopup();

    bool gameover() const;
    bool wingame() const;
    /// The draggable piece of slot `slot` (its one child), or null.
    eng::GameObject* PieceOf(const eng::GameObject& slot) const;

    /// The clock's text for `seconds` left: "0:07" below a minute, "1:05" above; seconds cut toward zero.
    static std::string ClockText(float seconds);
    /// Whether a piece dropped `planeDistance` world units from the outline named `outlineName` matches it.
    static bool Accepts(const std::string& outlineName, double planeDistance);
    /// The strip's width for `activeSlots` slots.
    static float StripWidth(int activeSlots);
    /// The name a piece takes from its picture (the picture's file name: "vay1").
    static std::string PictureName(const eng::Sprite& sprite);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Whether each slot's piece takes touches: all active ones, or none.
    void SetPiecesTakeTouches(bool take, const eng::GameObject* except = nullptr);
    eng::UIImage* OutlineNamed(const std::string& name) const;
};

} // namespace game
