/*
 * Turns the Escape key into a click on a button that is showing. Update calls Press, which goes
 * through kButtonNames and asks ShownButton about each name. The first hit takes the click and
 * ends the search, so the order of the names is their priority.
 */
#include "game/ui/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"

namespace game {

eng::Button* BackKey::ShownButton(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    if (!go || !go->activeInHierarchy()) return nullptr;
    auto* button = go->GetComponent<eng::Button>();
    if (!button || !button->IsInteractable()) return nullptr;
    const eng::RectTransform* rect = go->rectTransform();
    const eng::Canvas* canvas = go->GetComponentInParent<eng::Canvas>();
    if (!rect || !canvas || !canvas->rootCanvas()) return nullptr;
    const std::array<eng::Vec3, 4> corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre wherever the pivot lies.
    const eng::Vec2 centre = canvas->rootCanvas()->WorldToScreen(((corners[0] + corners[2]) * 0.5f).xy());
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    // A centre exactly on the screen's edge still counts as shown.
    if (centre.x < 0 || centre.y < 0 || centre.x > w || centre.y > h) return nullptr;
    return button;
}

bool BackKey::Press() {
    // Without a GameManager this check is skipped and the key still works.
    if (GameManager::instance && GameManager::instance->IsChangingScene()) return false;
    for (const char* name : kButtonNames)
        if (eng::Button* button = ShownButton(name)) {
            button->Press();
            return true;
        }
    return false;
}

void BackKey::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Escape)) Press();
}

} // namespace game
