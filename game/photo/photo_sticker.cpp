/*
 * Lets a picture on the stage be selected and dragged. A press restarts its blink, names it the
 * studio's current sticker and records where the touch began; drag events then work out the
 * position from that record. One static pointer, shared by all stickers, holds the selected one,
 * so a new blink can end the previous one.
 */
#include "game/photo/photo_sticker.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/photo/photo_scene_script.h"

namespace game {

void PhotoSticker::Awake() {
    if (!selfRenderer) selfRenderer = gameObject()->GetComponent<eng::UIImage>();
    if (!selfRectTransform) selfRectTransform = gameObject()->rectTransform();
    // A width of at least 1 keeps the division below valid. With a 1280-unit canvas on a
    // 2560-pixel screen the ratio is 0.5.
    const int width = std::max(1, eng::Input::screenWidth());
    canvasToScreenRatio =
        eng::CanvasScaler::ReferenceCanvasSize(width, std::max(1, eng::Input::screenHeight())).x / float(width);
}

void PhotoSticker::Start() {
    Blink();
}

void PhotoSticker::Init(std::shared_ptr<eng::Sprite> sprite, PhotoSceneScript* studio) {
    photoSceneScript = studio;
    if (eng::UIImage* image = selfRenderer.get()) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
}

void PhotoSticker::OnDestroy() {
    // The blink's completion callback holds a raw this, and stickerSelected is a raw pointer, so
    // neither may outlive the sticker.
    blink_.Kill();
    if (stickerSelected == this) stickerSelected = nullptr;
}

void PhotoSticker::StopBlink() {
    blink_.Kill();
    isShowingEffect = false;
    if (eng::UIImage* image = selfRenderer.get()) image->SetColor(eng::Color::White());
}

void PhotoSticker::Blink() {
    if (stickerSelected && stickerSelected != this) stickerSelected->StopBlink();
    stickerSelected = this;
    // Returns the colour to white first, so a repeated press doesn't start the new tween from a
    // half-grey tint.
    StopBlink();
    eng::UIImage* image = selfRenderer.get();
    if (!image) return;
    isShowingEffect = true;
    // The even number of yoyo half-cycles ends the tween on the white it began with.
    blink_ = eng::TweenColor(image, kBlinkGrey, kBlinkHalfCycle)
                 .SetLoops(kBlinkHalfCycles, eng::LoopType::Yoyo)
                 .OnComplete([this] { isShowingEffect = false; });
}

void PhotoSticker::OnPointerDown(eng::PointerEventData& eventData) {
    Blink();
    if (PhotoSceneScript* studio = photoSceneScript.get()) {
        studio->currentSelectedSticker = gameObject();
        studio->ShowResizeBar();
    }
    firstTouchPos = eventData.position * canvasToScreenRatio;
    if (eng::RectTransform* rect = selfRectTransform.get()) firstAnchorPos = rect->anchoredPosition();
}

void PhotoSticker::OnDrag(eng::PointerEventData& eventData) {
    eng::RectTransform* rect = selfRectTransform.get();
    PhotoSceneScript* studio = photoSceneScript.get();
    if (!rect) return;
    // Measured from the touch start, so clamped moves leave no drift: anchor 10, touch at 400 px,
    // pointer at 500 px and ratio 0.5 give 10 + 250 - 200 = 60.
    const eng::Vec2 candidate = firstAnchorPos + eventData.position * canvasToScreenRatio - firstTouchPos;
    eng::RectTransform* area = studio ? studio->limit.get() : nullptr;
    rect->SetAnchoredPosition(area ? ClampToArea(candidate, rect->size(), area->size()) : candidate);
}

// Positions count from the area's centre: a 100-wide sticker in a 500-wide area may move from -200
// to 200.
eng::Vec2 PhotoSticker::ClampToArea(eng::Vec2 candidate, eng::Vec2 stickerSize, eng::Vec2 areaSize) {
    auto clamp = [](float v, float w, float W) {
        const float low = (w - W) * 0.5f, high = (W - w) * 0.5f;
        return low > high ? 0.0f : std::clamp(v, low, high); // a sticker larger than the area stays centred
    };
    return {clamp(candidate.x, stickerSize.x, areaSize.x), clamp(candidate.y, stickerSize.y, areaSize.y)};
}

bool PhotoSticker::StickerScale(bool up, eng::Vec3& scale) {
    const float height = std::fabs(scale.y);
    if (up ? !(height < kLargestScale) : !(height > kSmallestScale)) return false;
    const float step = up ? kScaleStep : -kScaleStep;
    scale.y += step;
    // A mirrored sticker grows away from zero: x of -0.5 becomes -0.55 on a press up.
    scale.x += scale.x > 0 ? step : -step;
    return true;
}

} // namespace game
