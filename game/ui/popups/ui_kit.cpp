/*
 * Builds the popups' UI pieces from code, each helper creating its objects under a given parent.
 * The helpers are layered: Node makes a placed and sized object, Picture puts an image on it, and
 * the panels, headers, dimmers, boxes and buttons are Pictures with a fixed look, with Label
 * adding the text. Boxes and buttons whose sprite did not load get a flat colour, so they stay
 * visible.
 */
#include "game/ui/popups/ui_kit.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game::ui {
namespace {

/// Borders of the UI kit's 9-sliced pictures, in picture pixels (left, bottom, right, top).
constexpr eng::Vec4 kPanelBorder{64, 64, 64, 64};
// Only the left and right ends, 40 pixels each, keep their shape when the ribbon is widened; with
// 0 at the bottom and top there are no fixed strips there.
constexpr eng::Vec4 kHeaderBorder{40, 0, 40, 0};
constexpr eng::Vec4 kButtonWideBorder{56, 0, 56, 0};
constexpr eng::Vec4 kCellBorder{48, 48, 48, 48};
constexpr float kHeaderHeight = 120;
/// How far a light label's shadow falls below it.
constexpr eng::Vec2 kLabelShadowOffset{0, -4};
constexpr eng::Color kLabelShadow{0, 0, 0, 0.28f};

} // namespace

// Every object of the kit is created here. The position is relative to the anchors, and the size
// is the real size only while the anchors coincide; Dimmer passes zeros and stretches its rect
// afterwards.
eng::GameObject* Node(eng::Transform* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    eng::RectTransform* rect = go->rectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

eng::UIImage* Picture(eng::Transform* parent, const std::string& name, const std::string& path, eng::Vec2 position,
                      eng::Vec2 size, eng::Color tint, eng::Vec4 border) {
    eng::GameObject* go = Node(parent, name, position, size);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetColor(tint);
    if (auto sprite = eng::Resources::LoadSprite(path)) image->SetSprite(std::move(sprite));
    // One positive side is enough to switch to slicing. With an all-zero border the image keeps
    // the type it was created with.
    if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0) {
        image->SetType(eng::UIImage::Type::Sliced);
        image->SetBorder(border);
    }
    return image;
}

eng::UIImage* Panel(eng::Transform* parent, const std::string& name, eng::Vec2 size, eng::Color tint) {
    return Picture(parent, name, "UI/Panel", {}, size, tint, kPanelBorder);
}

eng::GameObject* Header(eng::Transform* panel, float panelHeight, float width, const std::string& title,
                        eng::Text** titleOut) {
    // The ribbon is centred on the panel's top edge, measured from the panel's centre: for a panel
    // 600 high it sits at y 300, and half of its height of 120 stands above the panel.
    eng::UIImage* ribbon = Picture(panel, "Header", "UI/PanelHeader", {0, panelHeight * 0.5f}, {width, kHeaderHeight},
                                   eng::Color::White(), kHeaderBorder);
    ribbon->SetRaycastTarget(false);
    eng::Text* text =
        Label(ribbon->transform(), "Title", title, 58, {0, 4}, {width - 100, kHeaderHeight}, eng::Color::White());
    // The title is handed back only when the caller asks for it; a null `titleOut` is allowed.
    if (titleOut) *titleOut = text;
    return ribbon->gameObject();
}

eng::GameObject* Dimmer(eng::Transform* parent, const std::string& name) {
    eng::UIImage* shadow = Picture(parent, name, "UI/Shadow", {}, {}, kDim);
    shadow->rectTransform()->StretchToParent();
    return shadow->gameObject();
}

eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                 eng::Vec2 position, eng::Vec2 size, eng::Color color) {
    // Light text on a coloured ground reads better with a soft shadow under it.
    const bool light = color.r + color.g + color.b > 2.4f;
    // The three channels add up to 3 at most. White gives 3.0, above the limit of 2.4, and gets a
    // shadow; a grey of 0.5 gives 1.5 and gets none. The shadow is created before the label so
    // that it is the earlier sibling and draws beneath it. It is a separate object, named after
    // the label with "Shadow" added, and the returned pointer is the label alone.
    if (light) {
        eng::GameObject* under = Node(parent, name + "Shadow", position + kLabelShadowOffset, size);
        auto* shadow = under->AddComponent<eng::Text>();
        shadow->SetText(text);
        shadow->SetFontSize(fontSize);
        shadow->SetAlignment(eng::TextAnchor::MiddleCenter);
        shadow->SetColor(kLabelShadow);
        shadow->SetRaycastTarget(false);
    }
    eng::GameObject* go = Node(parent, name, position, size);
    auto* label = go->AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetColor(color);
    // Neither text takes raycasts, so a tap on a button's caption reaches the image that carries
    // the Button.
    label->SetRaycastTarget(false);
    return label;
}

eng::Button* IconButton(eng::Transform* parent, const std::string& name, const std::string& icon, eng::Vec2 position,
                        float size) {
    eng::UIImage* image = Picture(parent, name, "UI/Icons/" + icon, position, {size, size});
    if (!image->sprite()) image->SetColor(kSky); // no art yet: a visible, tappable square
    return image->gameObject()->AddComponent<eng::Button>();
}

eng::Button* TextButton(eng::Transform* parent, const std::string& name, const std::string& label, eng::Vec2 position,
                        eng::Vec2 size, const char* pill, int fontSize) {
    eng::UIImage* image = Picture(parent, name, pill, position, size, eng::Color::White(), kButtonWideBorder);
    // This compares addresses, not characters: the coral fallback is chosen for the kCancelPill
    // constant itself, and any other pointer gives green.
    if (!image->sprite()) image->SetColor(pill == kCancelPill ? kCoral : kGreen);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    // The caption is white, so it passes Label's brightness test and brings its own shadow. Its
    // box is as large as the button and raised by 6.
    Label(image->transform(), "Label", label, fontSize, {0, 6}, size, eng::Color::White());
    return button;
}

eng::Button* KeyButton(eng::Transform* parent, const std::string& name, const std::string& label, eng::Vec2 position,
                       eng::Vec2 size, int fontSize) {
    // Starting from Box gives the key the same picture, border and cream fallback as a plain cell;
    // only the Button and the dark caption are added.
    eng::UIImage* image = Box(parent, name, position, size);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    Label(image->transform(), "Label", label, fontSize, {0, 4}, size, kInk);
    return button;
}

eng::UIImage* Box(eng::Transform* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size) {
    // The border keeps 48 picture pixels at each edge unstretched, so one cell picture serves
    // boxes of different sizes.
    eng::UIImage* image = Picture(parent, name, "UI/CellUnselected", position, size, eng::Color::White(), kCellBorder);
    if (!image->sprite()) image->SetColor(kCream);
    return image;
}

} // namespace game::ui
