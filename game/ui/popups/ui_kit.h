#pragma once
// Small layout helpers for the shell's panels: pictures of the UI kit (UI/Panel, UI/PanelHeader,
// UI/ButtonWide, UI/Icons/<Name>, UI/Shadow) placed under a canvas with their slice borders, texts in the
// house colours, and buttons named by their role. A missing picture leaves a plain tinted rectangle, never
// a failure.
#include <string>

#include "engine/base/math.h"

namespace eng {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UIImage;
} // namespace eng

namespace game::ui {

// The house colours (the palette of the generated art).
inline constexpr eng::Color kInk{0.24f, 0.16f, 0.13f, 1};
inline constexpr eng::Color kCream{1.00f, 0.96f, 0.88f, 1};
inline constexpr eng::Color kPaper{1.00f, 0.99f, 0.96f, 1};
inline constexpr eng::Color kGreen{0.30f, 0.70f, 0.42f, 1};
inline constexpr eng::Color kSun{1.00f, 0.82f, 0.25f, 1};
inline constexpr eng::Color kCoral{0.98f, 0.52f, 0.42f, 1};
inline constexpr eng::Color kSky{0.45f, 0.75f, 0.96f, 1};
inline constexpr eng::Color kBlue{0.26f, 0.48f, 0.88f, 1};
inline constexpr eng::Color kViolet{0.58f, 0.42f, 0.85f, 1};
/// The dimmer behind popups.
inline constexpr eng::Color kDim{0, 0, 0, 0.6f};

/// A UI object under `parent` at `position` (relative to the parent's centre) with `size`.
eng::GameObject* Node(eng::Transform* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size);
/// An image of the UI kit picture `path` (9-sliced when `border` is not zero: left, bottom, right, top in
/// picture pixels), tinted.
eng::UIImage* Picture(eng::Transform* parent, const std::string& name, const std::string& path, eng::Vec2 position,
                      eng::Vec2 size, eng::Color tint = eng::Color::White(), eng::Vec4 border = {});
/// The rounded popup panel (UI/Panel, 9-sliced).
eng::UIImage* Panel(eng::Transform* parent, const std::string& name, eng::Vec2 size,
                    eng::Color tint = eng::Color::White());
/// A ribbon with a title over the top edge of a panel of height `panelHeight`; returns the ribbon object.
eng::GameObject* Header(eng::Transform* panel, float panelHeight, float width, const std::string& title,
                        eng::Text** titleOut = nullptr);
/// A full-screen dimmer (UI/Shadow tinted kDim) that also swallows touches.
eng::GameObject* Dimmer(eng::Transform* parent, const std::string& name);
/// A text filling its object's rectangle, centred, in ink.
eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                 eng::Vec2 position, eng::Vec2 size, eng::Color color = kInk);
/// A round icon button (UI/Icons/<icon>).
eng::Button* IconButton(eng::Transform* parent, const std::string& name, const std::string& icon, eng::Vec2 position,
                        float size);
/// The UI kit's text button backdrops: a green pill (yes, go on) and a coral one (no, take away).
inline constexpr const char* kPill = "UI/ButtonWide";
inline constexpr const char* kCancelPill = "UI/ButtonWideCancel";
/// A pill button (9-sliced `pill`) with a white label.
eng::Button* TextButton(eng::Transform* parent, const std::string& name, const std::string& label, eng::Vec2 position,
                        eng::Vec2 size, const char* pill = kPill, int fontSize = 48);
/// A cream key (UI/CellUnselected, 9-sliced) with a dark label: the number pad's keys.
eng::Button* KeyButton(eng::Transform* parent, const std::string& name, const std::string& label, eng::Vec2 position,
                       eng::Vec2 size, int fontSize = 64);
/// The cream box of UI/CellUnselected (9-sliced), e.g. behind a typed answer.
eng::UIImage* Box(eng::Transform* parent, const std::string& name, eng::Vec2 position, eng::Vec2 size);

} // namespace game::ui
