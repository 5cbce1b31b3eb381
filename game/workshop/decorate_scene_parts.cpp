/*
 * Runs the parts of the decorate scene that the player touches: the placed decorations, the bar
 * that changes the selected one, and the tabs that choose a kind of decoration. They meet in
 * DecorateSceneScript: a press on a decoration reports it there, the bar acts on the selection
 * held there, and the tabs send and receive the chosen group through it. Decorations outlive the
 * scene along with the garment canvas, so they follow scene loads, joining the new scene script on
 * entry and going quiet elsewhere. Touches on a decoration are ignored while the garment is being
 * saved.
 */
#include "game/workshop/decorate_scene_parts.h"

#include <cmath>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/decorate_scene_script.h"

namespace game {

// ---- a placed decoration ----

DecorateItemCAF* DecorateItemCAF::Create(eng::Transform* container, const std::shared_ptr<eng::Sprite>& sprite,
                                         ResourceItemType kind, int index) {
    if (!container) return nullptr;
    // Copies of the same piece get the same name, which is why OnChosen also compares the sibling
    // index.
    const std::string name = std::string(ResourceItemTypeName(kind)) + "_" + std::to_string(index);
    eng::GameObject* go = eng::GameObject::CreateUI(name, container);
    auto* self = go->AddComponent<eng::UIImage>();
    self->SetSprite(sprite);
    self->SetNativeSize();
    eng::GameObject* inner = eng::GameObject::CreateUI("Picture", go->transform());
    auto* child = inner->AddComponent<eng::UIImage>();
    child->SetSprite(sprite);
    child->SetNativeSize();
    // Presses have to land on the outer image, whose object carries the DecorateItemCAF component.
    child->SetRaycastTarget(false);
    go->transform()->SetLocalScale({kPlacedScale, kPlacedScale, 1});
    auto* item = go->AddComponent<DecorateItemCAF>();
    item->selfRenderer = self;
    item->childRenderer = child;
    item->selfRectTransform = go->rectTransform();
    item->itemType = kind;
    item->itemIndex = index;
    return item;
}

void DecorateItemCAF::Start() {
    const int w = eng::Input::screenWidth(), h = eng::Input::screenHeight();
    // Without a known screen width the ratio keeps its initial value instead of dividing by zero.
    if (w > 0) {
        // Canvas units per screen pixel: a 1920-wide canvas on a 2400-pixel screen gives 0.8, so a
        // drag of 100 pixels counts as 80 units.
        canvasToScreenRatio = eng::CanvasScaler::ReferenceCanvasSize(w, h).x / float(w);
        canvasOffset = eng::Vec2{float(w / 2), float(h / 2)} * canvasToScreenRatio;
    }
    sceneToken_ = eng::SceneManager::sceneLoaded.Subscribe(
        this, [this](eng::Scene& scene, eng::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    // The load of the scene this decoration was created in may already be over, so the active
    // scene is examined directly rather than waiting for the event.
    eng::Scene* active = eng::SceneManager::GetActiveScene();
    const bool decorating = active && active->name() == DecorateSceneScript::kSceneName;
    if (decorating) ListenToScene();
    TakePresses(decorating);
}

void DecorateItemCAF::OnDestroy() {
    if (sceneToken_) eng::SceneManager::sceneLoaded.Unsubscribe(sceneToken_);
    // The handlers capture this object and the flash tweens capture raw image pointers, so both
    // have to be released before the object goes.
    if (DecorateSceneScript* scene = listening_.get()) scene->OnChosenItem.Unsubscribe(chosenToken_);
    for (eng::UIImage* image : {selfRenderer.get(), childRenderer.get()})
        if (image) eng::Tweens::Kill(image);
}

void DecorateItemCAF::ListenToScene() {
    DecorateSceneScript* scene = DecorateSceneScript::instance;
    // A second subscription to the same script would handle each choice twice. Coming back to the
    // decorate scene brings a different script, so the comparison fails and the decoration
    // subscribes anew.
    if (!scene || listening_.get() == scene) return;
    chosenToken_ = scene->OnChosenItem.Subscribe(
        this, [this](const std::string& name, int siblingIndex) { OnChosen(name, siblingIndex); });
    listening_ = scene;
}

void DecorateItemCAF::OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode mode) {
    if (mode == eng::LoadSceneMode::Additive) return; // a mini-game over the scene changes nothing here
    const bool decorating = scene.name() == DecorateSceneScript::kSceneName;
    if (decorating)
        ListenToScene();
    else
        StopFlashing();
    TakePresses(decorating);
}

void DecorateItemCAF::TakePresses(bool on) {
    // Only the decorate scene lets the player touch decorations; elsewhere the canvas is out of view or only
    // shown. The component stays subscribed to scene loads while it is switched off.
    if (eng::UIImage* image = selfRenderer.get()) image->SetRaycastTarget(on);
    SetEnabled(on);
}

eng::Vec2 DecorateItemCAF::CanvasTouch(eng::Vec2 pixels) const {
    return pixels * canvasToScreenRatio;
}

void DecorateItemCAF::OnPointerDown(eng::PointerEventData& eventData) {
    DecorateSceneScript* scene = DecorateSceneScript::instance;
    if (!scene || scene->saving()) return;
    scene->SelectItem(this, itemType, gameObject()->name, transform()->GetSiblingIndex());
    scene->SetVisibleResizeBar(false);
    // The drag is measured from these two starting points rather than from the previous event, so
    // rounding does not build up and the decoration does not jump to the finger.
    firstTouchPos = CanvasTouch(eventData.position);
    firstAnchorPos = selfRectTransform ? selfRectTransform->anchoredPosition() : eng::Vec2{};
    // The garment is displayed at safeScaleRatio while anchored positions are in its unscaled
    // units. At 0.8 the inverse is 1.25, so 80 canvas units of finger travel move the decoration
    // by 100. A missing canvas or a ratio of zero counts as 1.
    const float shown = ClothesMask::instance ? ClothesMask::instance->safeScaleRatio : 1;
    inverseClothesMaskScaleRatio = shown > 0 ? 1 / shown : 1;
}

void DecorateItemCAF::OnDrag(eng::PointerEventData& eventData) {
    DecorateSceneScript* scene = DecorateSceneScript::instance;
    if (!scene || scene->saving() || !selfRectTransform) return;
    const eng::Vec2 touch = CanvasTouch(eventData.position);
    selfRectTransform->SetAnchoredPosition(firstAnchorPos + (touch - firstTouchPos) * inverseClothesMaskScaleRatio);
}

void DecorateItemCAF::OnPointerUp(eng::PointerEventData&) {
    DecorateSceneScript* scene = DecorateSceneScript::instance;
    if (!scene || scene->saving()) return;
    scene->SetVisibleResizeBar(true);
}

void DecorateItemCAF::OnChosen(const std::string& name, int siblingIndex) {
    // The name alone would also match other copies of the same piece.
    const bool mine = name == gameObject()->name && siblingIndex == transform()->GetSiblingIndex();
    if (!mine) {
        StopFlashing();
        return;
    }
    // Choosing the decoration again lets the running flash finish; a new tween begun halfway would
    // start from the tinted colour.
    if (isShowingEffect) return;
    isShowingEffect = true;
    for (eng::UIImage* image : {selfRenderer.get(), childRenderer.get()}) {
        if (!image) continue;
        eng::TweenHandle flash = eng::Tweens::ColorTo(
            image, [image] { return image->color(); }, [image](eng::Color c) { image->SetColor(c); }, kFlashColor,
            kFlashSeconds);
        flash.SetLoops(kFlashLoops, eng::LoopType::Yoyo);
        // Both images flash for the same time, so one completion is enough to clear the shared
        // flag.
        if (image == selfRenderer.get()) flash.OnComplete([this] { isShowingEffect = false; });
    }
}

void DecorateItemCAF::StopFlashing() {
    for (eng::UIImage* image : {selfRenderer.get(), childRenderer.get()}) {
        if (!image) continue;
        // The tween has to end before the colour is reset, or its next step would write the tint
        // back.
        eng::Tweens::Kill(image);
        image->SetColor(eng::Color::White());
    }
    isShowingEffect = false;
}

// ---- the control bar ----

eng::Vec3 ControlDecorateAccessoriesItem::ScaledUp(eng::Vec3 scale, float step, float max) {
    // The size is read from y because x may be negative on a flipped decoration. The limit is
    // tested before the step, so the last step can pass it: with max 1 and step 0.1, 0.95 becomes
    // 1.05.
    if (std::abs(scale.y) >= max) return scale;
    scale.y += step;
    // The step follows the sign of x to keep the flip: (-0.5, 0.5) with step 0.1 becomes (-0.6,
    // 0.6).
    scale.x += scale.x > 0 ? step : -step;
    return scale;
}

eng::Vec3 ControlDecorateAccessoriesItem::ScaledDown(eng::Vec3 scale, float step, float min) {
    // As the test comes before the step, `step` must be smaller than `min` to keep y above zero
    // and x from changing sign.
    if (std::abs(scale.y) <= min) return scale;
    scale.y -= step;
    scale.x += scale.x > 0 ? -step : step;
    return scale;
}

void ControlDecorateAccessoriesItem::Start() {
    const struct {
        eng::Ref<eng::Button> button;
        const char* logged;
        void (ControlDecorateAccessoriesItem::*action)();
    } wiring[] = {
        {scaleUpButton, "ScaleUpItem", &ControlDecorateAccessoriesItem::ScaleUpItem},
        {scaleDownButton, "ScaleDownItem", &ControlDecorateAccessoriesItem::ScaleDownItem},
        {rotateRightButton, "Rotate_Righ", &ControlDecorateAccessoriesItem::RotateRight},
        {rotateLeftButton, "Rotate_Left", &ControlDecorateAccessoriesItem::RotateLeft},
        {flipButton, "FlipItem", &ControlDecorateAccessoriesItem::FlipItem},
        {deleteButton, "DeleteItem", &ControlDecorateAccessoriesItem::DeleteItem},
    };
    for (const auto& w : wiring) {
        eng::Button* button = w.button.get();
        if (!button) continue;
        // The handler outlives the local table, so it captures copies of the entry's values.
        const std::string logged = w.logged;
        auto action = w.action;
        // Each token is kept with its button, so OnDestroy can unsubscribe from the right one and
        // skip buttons that are gone.
        tokens_.emplace_back(w.button, button->onClick.Subscribe(this, [this, logged, action] {
            GameLogger::LogButtonGame(logged);
            SoundController::Play(TypeSound::button);
            (this->*action)();
        }));
    }
}

void ControlDecorateAccessoriesItem::OnDestroy() {
    for (auto& [button, token] : tokens_)
        if (eng::Button* b = button.get()) b->onClick.Unsubscribe(token);
    tokens_.clear();
}

DecorateItemCAF* ControlDecorateAccessoriesItem::Current() const {
    // While a decorate scene script exists its selection counts even when empty; CurItem is used
    // only without one. The actions therefore have to accept null.
    if (DecorateSceneScript* scene = DecorateSceneScript::instance) return scene->currentSelectedItem.get();
    return CurItem.get();
}

void ControlDecorateAccessoriesItem::ScaleUpItem() {
    if (DecorateItemCAF* item = Current())
        item->transform()->SetLocalScale(ScaledUp(item->transform()->localScale(), scaleStep, scaleMax));
}

void ControlDecorateAccessoriesItem::ScaleDownItem() {
    if (DecorateItemCAF* item = Current())
        item->transform()->SetLocalScale(ScaledDown(item->transform()->localScale(), scaleStep, scaleMin));
}

void ControlDecorateAccessoriesItem::RotateRight() {
    if (DecorateItemCAF* item = Current())
        item->transform()->SetLocalRotation(item->transform()->localRotation() - kRotateStep);
}

void ControlDecorateAccessoriesItem::RotateLeft() {
    if (DecorateItemCAF* item = Current())
        item->transform()->SetLocalRotation(item->transform()->localRotation() + kRotateStep);
}

void ControlDecorateAccessoriesItem::FlipItem() {
    if (DecorateItemCAF* item = Current()) {
        eng::Vec3 scale = item->transform()->localScale();
        // Only the sign of x records the flip, so a second flip restores the picture and the size
        // is unchanged.
        scale.x = -scale.x;
        item->transform()->SetLocalScale(scale);
    }
}

void ControlDecorateAccessoriesItem::DeleteItem() {
    DecorateItemCAF* item = Current();
    if (!item) return;
    // The selection is read before this point, and `item` must not be used after it; the scene is
    // told last.
    eng::Destroy(item->gameObject());
    if (DecorateSceneScript* scene = DecorateSceneScript::instance) scene->Remove();
}

// ---- tabs ----

std::optional<ResourceItemType> DecorateGroupButton::CurrentKind() const {
    auto it = tabs.decorateItemTypeDict.find(GameDataState::currentSelectedClothesItemType);
    // No entry means that this slot has nothing to offer for the garment being made; callers have
    // to test for it.
    if (it == tabs.decorateItemTypeDict.end()) return std::nullopt;
    return it->second;
}

void DecorateGroupButton::OnEnable() {
    // This reads the lookup table, so `tabs` must be filled before the object is enabled; the
    // scene builder keeps the tab inactive until then.
    if (!CurrentKind()) eng::Destroy(gameObject());
}

void DecorateGroupButton::Start() {
    // Repeats the test of OnEnable, so a tab that is removing itself does not subscribe or open a
    // group.
    if (!CurrentKind()) return;
    if (eng::UIImage* icon = iconImage.get()) {
        auto it = tabs.iconSpriteDict.find(GameDataState::currentSelectedClothesItemType);
        // Without an entry or a loadable sprite the icon keeps the picture it has.
        if (it != tabs.iconSpriteDict.end())
            if (auto sprite = eng::Resources::LoadSprite(it->second)) {
                icon->SetSprite(sprite);
                icon->SetNativeSize();
            }
    }
    if (eng::Button* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickButton(); });
    if (DecorateSceneScript* scene = decorateSceneScript.get())
        groupToken_ = scene->OnPickGroupAction.Subscribe(this, [this](int group) { OnChooseGroup(group); });
    if (groupIndex == 0) StartRoutine(OpenFirstGroup());
}

void DecorateGroupButton::OnDestroy() {
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
    if (DecorateSceneScript* scene = decorateSceneScript.get()) scene->OnPickGroupAction.Unsubscribe(groupToken_);
}

eng::Routine DecorateGroupButton::OpenFirstGroup() {
    // Waits a frame so that the other tabs can subscribe in their own Start before the first group
    // is announced.
    co_await eng::NextFrame{};
    if (DecorateSceneScript* scene = decorateSceneScript.get())
        if (auto kind = CurrentKind()) scene->OnPickItemGroup(groupIndex, *kind);
}

void DecorateGroupButton::OnClickButton() {
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    if (DecorateSceneScript* scene = decorateSceneScript.get())
        if (auto kind = CurrentKind()) scene->OnPickItemGroup(groupIndex, *kind);
}

void DecorateGroupButton::OnChooseGroup(int group) {
    const bool chosen = group == groupIndex;
    if (eng::UIImage* image = selfImage.get()) {
        image->SetSprite(chosen ? activeSprite : deactiveSprite);
        // The two sprites may differ in size, so the image is fitted again after each change.
        image->SetNativeSize();
    }
    if (eng::UIImage* icon = iconImage.get()) {
        icon->SetNativeSize();
        const float s = chosen ? 1 : kInactiveIconScale;
        icon->transform()->SetLocalScale({s, s, 1});
    }
    // The list is indexed by the chosen group, not by this tab, and holds this tab's place for
    // each choice. As built, tab 1 stands at (-440, 330) and rises to (-440, 340) when group 1 is
    // chosen. A group outside the list leaves the tab where it is.
    if (group >= 0 && size_t(group) < positionList.size())
        if (eng::RectTransform* rt = gameObject()->rectTransform())
            rt->SetAnchoredPosition(positionList[size_t(group)]);
}

} // namespace game
