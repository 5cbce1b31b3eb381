#include "game/character/book_room.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
#include "game/character/choose_model_scene_script.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

/// The backdrop canvas draws before every world object of the main camera.
constexpr int kBackdropOrder = -100;
constexpr int kShadowOrder = -10;
/// The shadow picture (400 x 100 pixels at 100 per unit) at the child's feet.
constexpr float kShadowScale = 0.55f;

/// The book (640 x 1040 at 0.95) stands at the right edge, 32 units in, 44 below the middle.
constexpr eng::Vec2 kBookSize{640, 1040};
constexpr float kBookScale = 0.95f;
constexpr eng::Vec2 kBookPosition{-32 - kBookSize.x * kBookScale * 0.5f, -44};
/// The list on the book's page, in book units: the page lies right of the spiral rings. The list is drawn at
/// 0.85, so three 172-unit cells 50 apart fit the page.
constexpr eng::Vec2 kListOffset{18, 15};
constexpr eng::Vec2 kPageSize{540, 930};
constexpr float kListScale = 0.85f;

constexpr eng::Vec2 kPictureSize{1920, 1080};

/// Keeps the backdrop framed for the screen: filling it, or at the screen's height beside its mirrored
/// copies with the child's spot under the child.
class BackdropFraming : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> picture, leftCopy, rightCopy;

protected:
    void LateUpdate() override {
        const int w = eng::Input::screenWidth(), h = eng::Input::screenHeight();
        if (w == width_ && h == height_) return;
        width_ = w;
        height_ = h;
        Frame(BookRoom::FramingFor(float(w), float(h)));
    }

private:
    void Frame(const std::optional<BookRoom::Framing>& framing) {
        eng::RectTransform* main = picture.get();
        if (!main) return;
        for (eng::RectTransform* copy : {leftCopy.get(), rightCopy.get()})
            if (copy) copy->gameObject()->SetActive(bool(framing));
        if (!framing) {
            main->StretchToParent();
            return;
        }
        int side = -1;
        for (eng::RectTransform* rect : {main, leftCopy.get(), rightCopy.get()}) {
            if (!rect) continue;
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta(framing->size);
            const float shift = rect == main ? 0 : float(side) * framing->size.x;
            if (rect != main) side = 1;
            rect->SetAnchoredPosition({framing->centre.x + shift, framing->centre.y});
            rect->SetLocalScale({rect == main ? 1.0f : -1.0f, 1, 1});
        }
    }

    int width_ = -1;
    int height_ = -1;
};

} // namespace

std::optional<BookRoom::Framing> BookRoom::FramingFor(float screenWidth, float screenHeight) {
    if (screenHeight <= 0 || screenWidth / screenHeight <= kPictureSize.x / kPictureSize.y + 1e-3f) return std::nullopt;
    const eng::Vec2 canvas = eng::CanvasScaler::ReferenceCanvasSize(int(screenWidth), int(screenHeight));
    const float aspect = screenWidth / screenHeight;
    const float viewHeight = 2 * eng::CameraFit::SizeFor(aspect, eng::CameraFit::kDefaultView);
    const float unitsPerWorld = canvas.y / viewHeight;
    const float childX =
        ChooseModelSceneScript::ModelX(screenWidth, screenHeight, kBookSize.x, kBookScale) * unitsPerWorld;
    const float k = canvas.y / kPictureSize.y;
    return Framing{{childX + (kPictureSize.x / 2 - kChildSpotX) * k, 0}, kPictureSize * k};
}

eng::Camera* BookRoom::BuildCamera(eng::Color fallback) {
    return widgets::AddMainCamera(fallback);
}

void BookRoom::BuildBackdrop(eng::Camera* camera, const std::string& path, eng::Color fallback) {
    eng::UIImage* picture = widgets::AddCameraBackdrop(camera, path, fallback, kBackdropOrder);
    eng::Transform* canvas = picture->transform()->parent();
    auto* framing = canvas->gameObject()->AddComponent<BackdropFraming>();
    framing->picture = picture->rectTransform();
    eng::Ref<eng::RectTransform>* copies[] = {&framing->leftCopy, &framing->rightCopy};
    for (eng::Ref<eng::RectTransform>* copy : copies) {
        eng::UIImage* image = widgets::AddBackdrop(canvas, path, fallback);
        image->gameObject()->name = "BackdropCopy";
        image->gameObject()->SetActive(false);
        *copy = image->rectTransform();
    }
}

eng::Transform* BookRoom::BuildShadow() {
    eng::GameObject* go = eng::GameObject::Create("CharShadow");
    go->transform()->SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = widgets::LoadSpriteOrNull("Scenes/ChooseModel/CharShadow");
    renderer->sortingOrder = kShadowOrder;
    return go->transform();
}

eng::UIImage* BookRoom::BuildBook(eng::Transform* root) {
    eng::UIImage* book = widgets::AddImage(root, "Book", "Scenes/ChooseModel/Book", kBookPosition, kBookSize,
                                           widgets::kCream, {1, 0.5f});
    book->transform()->SetLocalScale({kBookScale, kBookScale, 1});
    return book;
}

eng::GameObject* BookRoom::BuildList(eng::Transform* book, const std::string& name) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, book);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchoredPosition(kListOffset);
    rt->SetSizeDelta(kPageSize * (1.0f / kListScale));
    go->transform()->SetLocalScale({kListScale, kListScale, 1});
    // A clear backdrop, so a drag that starts between cells still moves the list.
    auto* catcher = go->AddComponent<eng::UIImage>();
    catcher->SetColor({1, 1, 1, 0});
    auto* list = go->AddComponent<eng::ScrollList>();
    list->direction = eng::ScrollListDirection::Vertical;
    return go;
}

} // namespace game
