/*
 * Builds a tappable picture by adding a button component to the game object of a freshly added
 * image.
 */
#include "game/wardrobe/wardrobe_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/ui/scene_widgets.h"

namespace game::wardrobe {

eng::Button* AddIconButton(eng::Transform* parent, const std::string& name, const std::string& sprite,
                           eng::Vec2 position, float size, eng::Vec2 anchor) {
    eng::UIImage* image = widgets::AddImage(parent, name, sprite, position, {size, size}, widgets::kWhite, anchor);
    // The image is the button's target graphic, so it is what a tap has to hit.
    image->SetRaycastTarget(true);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    button->targetGraphic = image;
    return button;
}

} // namespace game::wardrobe
