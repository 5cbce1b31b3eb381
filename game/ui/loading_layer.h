#pragma once
// LoadingLayer: the iris transition. A dark cover with a round see-through hole in the middle: closing
// shrinks the hole to nothing over 0.5 s, opening grows it back to the screen's diagonal over 0.5 s. While
// it moves the cover takes every pointer hit, so nothing under it can be pressed.
//
//     LoadingLayer* iris = LoadingLayer::Create(canvas->transform());   // open, not taking hits
//     iris->OnFinishClosing.Subscribe(this, [this] { SwapScenery(); iris->StopLoadingLayer(); });
//     iris->StartLoadingLayer();
//
// Built by Create: the hole (unmaskRectTrans) carries the art UI/IrisCover (dark with a transparent disc),
// and four dark pieces hang off its edges so that the cover reaches the screen's edges however small the
// hole is. Without the art the hole is clear and the cover closes as a square.
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class RectTransform;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class LoadingLayer : public eng::Behaviour {
public:
    static inline LoadingLayer* instance = nullptr;

    /// The see-through hole; its size grows and shrinks.
    eng::Ref<eng::RectTransform> unmaskRectTrans;
    /// The cover image (takes the pointer hits while the iris moves).
    eng::Ref<eng::UIImage> selfImage;
    /// Further cover pieces that follow selfImage's pointer hits (Create's edge pieces).
    std::vector<eng::Ref<eng::UIImage>> coverPieces;
    eng::Event<> OnFinishClosing;
    eng::Event<> OnFinishOpenning;
    bool isOpenning = false;
    bool isClosing = false;
    /// The open hole's size: the diagonal of a 1920-tall reference canvas of the screen's shape.
    float maxSize = 0;

    /// Builds the layer, open, stretched over `parent` (a canvas or a full-screen rectangle).
    static LoadingLayer* Create(eng::Transform* parent);
    /// maxSize for a screen of width x height pixels.
    static float MaxSizeFor(int width, int height);

    /// Closes the iris: the hole jumps to maxSize and shrinks to nothing.
    void StartLoadingLayer();
    /// Opens the iris: the hole grows from its size now to maxSize.
    void StopLoadingLayer();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetCoverTakesHits(bool on);
    void SetHoleSize(float size);
    float HoleSize() const;
};

} // namespace game
