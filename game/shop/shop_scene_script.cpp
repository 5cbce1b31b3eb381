/*
 * Runs the shop's flow from entry to exit. Start takes the customer and room from the game state,
 * then either opens input to the player or plays the sequence in which one customer leaves and
 * another enters. Update turns a press into a scene change, a keeper's tap or drag, or a new walk
 * target, and LateUpdate re-sorts the figures by height. The flags leaving_, canDragCharacter and
 * canChangeTarget gate that input; the sequence clears the last two and moves the target itself
 * until it restores them.
 */
#include "game/shop/shop_scene_script.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/shop/cashier.h"
#include "game/shop/character.h"
#include "game/shop/character_request.h"

namespace game {

// Without a main camera the pixels come back unconverted, as if they were world units.
eng::Vec3 ShopSceneScript::ScreenToWorld(eng::Vec2 screenPixels) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return {screenPixels.x, screenPixels.y, 0};
    const eng::Vec3 w = camera->ScreenToWorldPoint({screenPixels.x, screenPixels.y, 0});
    return {w.x, w.y, 0};
}

// The screen's top right corner in world units. OnFloor mirrors it to get the left and bottom
// edges, which holds only while the camera looks at the world's origin.
eng::Vec2 ShopSceneScript::ScreenLimit() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    return ScreenToWorld({float(camera->pixelWidth()), float(camera->pixelHeight())}).xy();
}

// The nearer of screen edge and room edge on each axis: a corner at (14, 6) with the default floor
// gives (10.67, 6), so a wide screen adds no floor.
eng::Vec2 ShopSceneScript::FloorLimit() const {
    const eng::Vec2 screen = ScreenLimit();
    static const ShopLayout kDefaults;
    const ShopLayout::Floor& floor = layout ? layout->floor : kDefaults.floor;
    return {std::min(screen.x, floor.halfWidth), std::min(screen.y, floor.frontDepth)};
}

eng::Vec2 ShopSceneScript::OnFloor(eng::Vec2 world) const {
    const eng::Vec2 box = FloorLimit();
    const float soleTop = layout ? layout->floor.soleTop : ShopLayout{}.floor.soleTop;
    // box.x is half the width, so it is doubled to make kScreenMargin a fraction of the whole
    // width. The top limit, soleTop, takes no margin.
    const float marginX = box.x * 2 * kScreenMargin;
    return {eng::Mathf::Clamp(world.x, -box.x + marginX, box.x - marginX),
            eng::Mathf::Clamp(world.y, -box.y + box.y * 2 * kScreenMargin, soleTop)};
}

eng::Vec3 ShopSceneScript::PointerWorld() {
    return ScreenToWorld(eng::Input::pointerPosition());
}

const ShopSortingBands& ShopSceneScript::Bands() const {
    // Static because a reference into it is returned; a local default would be gone by the time
    // the caller reads the bands.
    static const ShopLayout kDefaults;
    return (layout ? *layout : kDefaults).Interior(sex).sortingBands;
}

void ShopSceneScript::Start() {
    if (SoundController::instance) SoundController::instance->PlaySoundBG(TypeSound::background_2);
    if (GameManager::instance) GameManager::instance->HideLoadingScene();

    if (GameDataState* state = GameDataState::instance) {
        sex = state->characterType;
        index = state->SelectedCharacterIndex;
        backTotheDoor = state->IsBackToTheShop;
        // Cleared once read, so the next ordinary visit does not replay the leaving sequence.
        state->IsBackToTheShop = false;
    } else {
        sex = CharacterType::babyGirl;
        index = 1;
    }
    // index counts from 0 and SetCharacter from 1: index 1 asks for character 2.
    if (Character* child = character.get()) child->SetCharacter(sex, index + 1);

    const bool boy = sex == CharacterType::babyBoy;
    // Slot 0 is the boy's room and slot 1 the girl's. Both start hidden, and activating one
    // triggers the loading of its pictures, so only the matching room may be switched on.
    if (eng::GameObject* room = shop[1].get()) room->SetActive(!boy);
    if (eng::GameObject* room = shop[0].get()) room->SetActive(boy);
    // The customer must be a sibling of the keepers in the visible room, since
    // OrderFiguresByHeight sorts only within one group.
    if (eng::Transform* group = figures[boy ? 0 : 1].get(); group && character)
        character->transform()->SetParent(group);

    if (backTotheDoor) {
        StartRoutine(LeaveAndReplace());
    } else {
        canChangeTarget = true;
        canDragCharacter = true;
    }

    if (eng::Button* wardrobe = goToWardRobeButton.get())
        wardrobe->onClick.Subscribe(this, [] {
            if (GameDataState::instance) GameDataState::instance->IsBackToModelScene = true;
        });
}

// The gate for the player's targets. The BackStep methods write the target's position directly,
// because they run while canChangeTarget is false.
void ShopSceneScript::SetTarget(eng::Vec2 point) {
    if (!canChangeTarget) return;
    if (eng::Transform* t = target.get()) t->SetPosition({point.x, point.y, 0});
}

void ShopSceneScript::ChangeTarget() {
    ChangeTarget(eng::Input::pointerPosition());
}

void ShopSceneScript::ChangeTarget(eng::Vec2 screenPixels) {
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    const eng::Vec2 p{eng::Mathf::Clamp(screenPixels.x, w * kScreenMargin, w * (1 - kScreenMargin)),
                      eng::Mathf::Clamp(screenPixels.y, h * kScreenMargin, h * (1 - kScreenMargin))};
    SetTarget(OnFloor(ScreenToWorld(p).xy()));
}

void ShopSceneScript::NextScene() {
    // A second tap while the next scene loads must not start another load; the flag also stops
    // Update from handling input.
    if (leaving_) return;
    leaving_ = true;
    if (Character* child = character.get()) child->OffRequest();
    // The request bubble is this change's flow button: the change is logged as every flow button's is.
    GameLogger::DisplayLoadScene(NameScene::ChooseModelScene);
    if (GameManager::instance)
        GameManager::instance->ShowLoadingScene(NameScene::ChooseModelScene);
    else
        eng::SceneManager::LoadSceneAsync(std::string(NameSceneText(NameScene::ChooseModelScene)));
}

// Returns the whole old position when the wanted point lies inside a furniture box, so a blocked
// drag stops rather than slides along the edge. The tests are strict: a point exactly on an edge
// passes.
eng::Vec3 ShopSceneScript::CheckDragCharacter(eng::Vec3 current, eng::Vec3 wanted) const {
    const std::vector<eng::Rect>& boxes = sex == CharacterType::babyBoy ? box_Boy : box_Girl;
    for (const eng::Rect& b : boxes)
        if (wanted.x > b.xMin() && wanted.x < b.xMax() && wanted.y > b.yMin() && wanted.y < b.yMax()) return current;
    return wanted;
}

void ShopSceneScript::Update() {
    if (leaving_ || !canDragCharacter) return;
    HandlePointer();
}

void ShopSceneScript::LateUpdate() {
    OrderFiguresByHeight();
}

void ShopSceneScript::OrderFiguresByHeight() {
    eng::Transform* group = figures[sex == CharacterType::babyBoy ? 0 : 1].get();
    if (!group) return;
    // Later siblings draw in front: keep the figures from the highest feet to the lowest.
    const int n = group->childCount();
    // Insertion sort, cheap here because the order seldom changes between frames. Heights -1, 0.5,
    // -2 become 0.5, -1, -2 in one swap; equal heights are not swapped, so they do not flicker.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && group->GetChild(j - 1)->position().y < group->GetChild(j)->position().y; --j)
            group->GetChild(j)->SetSiblingIndex(j - 1);
}

void ShopSceneScript::HandlePointer() {
    if (eng::Input::GetPointerDown()) {
        // Dropped before the early returns below, so a press that lands on a button cannot leave
        // an older keeper selected for the release.
        cashSelected.Reset();
        // Buttons and the loading screen take their own taps.
        if (GameManager::IsPointerOverUI()) return;
        const eng::Camera* camera = eng::Camera::main();
        if (!camera) return;
        bool keeperHit = false;
        // Hits that are neither bubble nor keeper, such as furniture, are passed over. The first
        // bubble or keeper in the list decides, and with neither the press sets a walk target.
        for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastFromScreen(*camera, eng::Input::pointerPosition())) {
            eng::GameObject* go = hit.collider->gameObject();
            if (go->GetComponent<CharacterRequest>()) {
                NextScene();
                return;
            }
            if (Cashier* keeper = go->GetComponent<Cashier>()) {
                // The front-most keeper under the finger.
                cashSelected = keeper;
                posSelected = keeper->transform()->position();
                keeper->OnDown(PointerWorld());
                keeperHit = true;
                break;
            }
        }
        if (!keeperHit) ChangeTarget();
        return;
    }
    Cashier* keeper = cashSelected.get();
    if (!keeper) return;
    if (eng::Input::GetPointerUp()) {
        keeper->OnUp();
        const eng::Vec3 p = keeper->transform()->position();
        // A release counts as a tap only if the keeper stands exactly where it was pressed; the
        // position is read after OnUp, so a move made there counts too.
        if (p.x == posSelected.x && p.y == posSelected.y) keeper->Click();
        cashSelected.Reset();
    } else if (eng::Input::GetPointer()) {
        keeper->OnDrag(PointerWorld());
    }
}

// Disappointed at the door, walk out, swap the customer, then ask again. The first wait lasts as
// long as the animation, or zero without a character.
eng::Routine ShopSceneScript::LeaveAndReplace() {
    BackStep();
    const float disappointed = character ? character->GetTimeAnim(Character::kDisappointed) : 0.0f;
    co_await eng::Seconds(disappointed);
    BackStep2();
    co_await eng::Seconds(kLeaveSeconds);
    BackStep3();
    co_await eng::Seconds(kRequestAgainDelay);
    BackStep4();
}

void ShopSceneScript::BackStep() {
    Character* child = character.get();
    canChangeTarget = false;
    canDragCharacter = false;
    if (!child) return;
    child->OffRequest();
    child->canDrag = false;
    const eng::Vec2 sad = layout ? layout->door.sadPlace : eng::Vec2{-6.0f, -1.29f};
    child->transform()->SetPosition({sad.x, sad.y, sad.y * 0.1f - 5.0f});
    // The target goes to the same spot as the child, so no earlier walk target remains to draw it
    // away during the animation.
    if (eng::Transform* t = target.get()) t->SetPosition({sad.x, sad.y, 0});
    child->UpdateDrawOrder();
    child->PlayAnim(Character::kDisappointed);
}

void ShopSceneScript::BackStep2() {
    const eng::Vec2 out = layout ? layout->door.outside : eng::Vec2{-12.0f, -1.29f};
    if (eng::Transform* t = target.get()) t->SetPosition({out.x, out.y, 0});
}

void ShopSceneScript::BackStep3() {
    int next = index;
    // Draws again until the number differs from the current one, so the same child does not come
    // back at once.
    while (next == index)
        next = eng::Random::Int(0, 2);
    index = next;
    if (GameDataState::instance) GameDataState::instance->SelectedCharacterIndex = index;
    // The new skin goes on while the sequence still runs, so the request waits for BackStep4 and the new
    // customer draws one garment kind, not two.
    if (Character* child = character.get()) child->SetCharacter(sex, index + 1);
    backTotheDoor = false;
    canChangeTarget = true;
    canDragCharacter = true;
    if (Character* child = character.get()) child->canDrag = true;
    // Input is already open again here, so the player may redirect the new customer before it
    // reaches the door's inner side.
    const eng::Vec2 in = layout ? layout->door.inside : eng::Vec2{-8.0f, -1.2f};
    if (eng::Transform* t = target.get()) t->SetPosition({in.x, in.y, 0});
    if (CharScripts::instance) CharScripts::instance->CreateCharacter();
}

void ShopSceneScript::BackStep4() {
    if (Character* child = character.get()) child->OnRequest();
}

} // namespace game
