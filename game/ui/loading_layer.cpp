#include "game/ui/loading_layer.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {

namespace {

constexpr const char* kIrisArt = "UI/IrisCover";
constexpr float kReferenceHeight = 1920.0f;
// How far the edge pieces reach past the hole, in canvas units: more than any screen from a zero-size hole.
constexpr float kCoverReach = 8000.0f;
// Corner block of the iris art: the cover's own dark colour, used to paint the edge pieces.
constexpr float kCornerBlock = 8.0f;
constexpr eng::Color kFallbackDark{0.08f, 0.06f, 0.10f, 1};
// Sizes this close to the end count as there: the frame steps add up to the full size only to within float
// rounding, and the iris must settle on the frame that completes its half second.
constexpr float kSettle = 1e-3f;

struct EdgePiece {
    const char* name;
    eng::Vec2 anchorMin, anchorMax, pivot, sizeDelta;
};

// Left and right run the full height (covering the corners), top and bottom span the hole's width.
constexpr EdgePiece kEdges[] = {
    {"CoverLeft", {0, 0}, {0, 1}, {1, 0.5f}, {kCoverReach, 2 * kCoverReach}},
    {"CoverRight", {1, 0}, {1, 1}, {0, 0.5f}, {kCoverReach, 2 * kCoverReach}},
    {"CoverTop", {0, 1}, {1, 1}, {0.5f, 0}, {0, kCoverReach}},
    {"CoverBottom", {0, 0}, {1, 0}, {0.5f, 1}, {0, kCoverReach}},
};

} // namespace

float LoadingLayer::MaxSizeFor(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const float wide = float(int(kReferenceHeight) * width / height); // whole units, as the layout rounds
    return std::sqrt(wide * wide + kReferenceHeight * kReferenceHeight);
}

LoadingLayer* LoadingLayer::Create(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::CreateUI("LoadingLayer", parent);
    root->rectTransform()->StretchToParent();
    auto* layer = root->AddComponent<LoadingLayer>();

    eng::GameObject* hole = eng::GameObject::CreateUI("IrisHole", root->transform());
    auto* holeImage = hole->AddComponent<eng::UIImage>();
    std::shared_ptr<eng::Sprite> art = eng::Resources::LoadSprite(kIrisArt);
    std::shared_ptr<eng::Sprite> corner;
    if (art) {
        holeImage->SetSprite(art);
        corner =
            eng::Sprite::Create(art->texture(), eng::Rect{art->rect().x, art->rect().y, kCornerBlock, kCornerBlock});
    } else {
        holeImage->SetColor(eng::Color(0, 0, 0, 0));
    }
    layer->unmaskRectTrans = hole->rectTransform();
    layer->selfImage = holeImage;
    for (const EdgePiece& e : kEdges) {
        eng::GameObject* piece = eng::GameObject::CreateUI(e.name, hole->transform());
        eng::RectTransform* rt = piece->rectTransform();
        rt->SetAnchors(e.anchorMin, e.anchorMax);
        rt->SetPivot(e.pivot);
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta(e.sizeDelta);
        auto* image = piece->AddComponent<eng::UIImage>();
        if (corner)
            image->SetSprite(corner);
        else
            image->SetColor(kFallbackDark);
        layer->coverPieces.push_back(image);
    }
    layer->maxSize = MaxSizeFor(eng::Input::screenWidth(), eng::Input::screenHeight());
    layer->SetHoleSize(layer->maxSize);
    layer->SetCoverTakesHits(false);
    return layer;
}

void LoadingLayer::Awake() {
    if (!instance) instance = this;
}

void LoadingLayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadingLayer::Start() {
    maxSize = MaxSizeFor(eng::Input::screenWidth(), eng::Input::screenHeight());
}

void LoadingLayer::StartLoadingLayer() {
    SetCoverTakesHits(true);
    SetHoleSize(maxSize);
    isOpenning = false;
    isClosing = true;
}

void LoadingLayer::StopLoadingLayer() {
    SetCoverTakesHits(true);
    isClosing = false;
    isOpenning = true;
}

void LoadingLayer::Update() {
    const float step = 2.0f * maxSize * eng::Time::deltaTime;
    if (isClosing) {
        const float size = HoleSize() - step;
        if (size <= kSettle) {
            SetHoleSize(0);
            isClosing = false;
            OnFinishClosing.Invoke();
        } else {
            SetHoleSize(size);
        }
    } else if (isOpenning) {
        const float size = HoleSize() + step;
        if (size >= maxSize - kSettle) {
            // Settled before the callback, so a handler may start closing again at once.
            SetHoleSize(maxSize);
            SetCoverTakesHits(false);
            isOpenning = false;
            OnFinishOpenning.Invoke();
        } else {
            SetHoleSize(size);
        }
    }
}

void LoadingLayer::SetCoverTakesHits(bool on) {
    if (auto* image = selfImage.get()) image->SetRaycastTarget(on);
    for (auto& piece : coverPieces)
        if (auto* image = piece.get()) image->SetRaycastTarget(on);
}

void LoadingLayer::SetHoleSize(float size) {
    if (auto* hole = unmaskRectTrans.get()) hole->SetSizeDelta({size, size});
}

float LoadingLayer::HoleSize() const {
    const auto* hole = unmaskRectTrans.get();
    return hole ? hole->sizeDelta().x : 0;
}

} // namespace game
