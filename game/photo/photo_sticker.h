#pragma once
// PhotoSticker: one sticker on the studio's stage, made from the studio's sticker template when a sticker
// item is chosen. Touching it selects it (the studio's tool bar then acts on it) and blinks it grey and back
// three times; dragging moves it, clamped so that its rectangle (unscaled) stays inside the studio's `limit`
// area. Touching another sticker stops this one's blink at once.
//
//     PhotoSticker* sticker = studio->InsSticker(sprite);   // behind the child, selected, blinking
//     PhotoSticker::StickerScale(up, scale);                // the tool bar's scale step
//
// Pointer positions are screen pixels; canvasToScreenRatio turns them into canvas units.
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"

#include <memory>

namespace eng {
class RectTransform;
class Sprite;
class UIImage;
} // namespace eng

namespace game {

class PhotoSceneScript;

class PhotoSticker : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IDragHandler {
public:
    /// The blink: grey and back, 6 half-cycles of 0.5 s.
    static constexpr float kBlinkHalfCycle = 0.5f;
    static constexpr int kBlinkHalfCycles = 6;
    static constexpr eng::Color kBlinkGrey{0.5f, 0.5f, 0.5f, 1};
    /// The tool bar's steps and limits (on the vertical scale; the horizontal one keeps its sign).
    static constexpr float kScaleStep = 0.05f;
    static constexpr float kLargestScale = 1.0f;
    static constexpr float kSmallestScale = 0.25f;

    eng::Ref<eng::UIImage> selfRenderer;
    eng::Ref<PhotoSceneScript> photoSceneScript;
    eng::Ref<eng::RectTransform> selfRectTransform;
    float canvasToScreenRatio = 1;
    eng::Vec2 firstAnchorPos{};
    eng::Vec2 firstTouchPos{};
    bool isShowingEffect = false;
    /// The sticker touched or added last (shared by all stickers).
    static inline PhotoSticker* stickerSelected = nullptr;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    /// Takes its picture (at the picture's native size) and its studio.
    void Init(std::shared_ptr<eng::Sprite> sprite, PhotoSceneScript* studio);
    /// Selects this sticker and starts its blink (stopping the blink of the sticker selected before).
    void Blink();
    /// Ends the blink at once, back to white.
    void StopBlink();

    /// The clamped anchored position for a candidate one: inside a W x H area by the sticker's w x h.
    static eng::Vec2 ClampToArea(eng::Vec2 candidate, eng::Vec2 stickerSize, eng::Vec2 areaSize);
    /// One press of scale up (or down) on `scale`; false when the limit refuses it.
    static bool StickerScale(bool up, eng::Vec3& scale);

protected:
    void Awake() override;
    /// A new sticker selects itself with the blink.
    void Start() override;
    void OnDestroy() override;

private:
    eng::TweenHandle blink_;
};

} // namespace game
