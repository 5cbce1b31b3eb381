#pragma once
// Small builders the shell's scenes share: a 1920-wide canvas, images from the UI kit, labels and round
// icon buttons. A picture that is not there yet leaves a soft stand-in (a flat colour, or a disc for an
// icon), never an error the player sees.
//
//     eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
//     widgets::AddBackdrop(canvas->transform(), "Scenes/Home/Backdrop", widgets::kCream);
//     FlowMenuButton* play = widgets::AddFlowButton(canvas->transform(), "Play", "UI/Icons/Play", {0, -170}, 300);
//     play->UseChangeScene = true;
//     play->targetScene = NameScene::ChooseCharScene;
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace eng {
class Camera;
class GameObject;
class RectTransform;
class Sprite;
class Text;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class FlowMenuButton;

namespace widgets {

inline constexpr eng::Color kInk{0.29f, 0.19f, 0.13f, 1};
inline constexpr eng::Color kCream{1.0f, 0.95f, 0.86f, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};

/// A root canvas with the 1920-wide scaler and pointer hits; `sortingOrder` above 0 draws over scenes.
eng::GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);

/// The picture at `path`, or nullptr when it is not there (one log line from Resources).
std::shared_ptr<eng::Sprite> LoadSpriteOrNull(const std::string& path);

/// The scene's main camera ("Main Camera", tag MainCamera), clearing to `background`.
eng::Camera* AddMainCamera(eng::Color background);
/// A backdrop drawn by `camera` behind its world objects (a camera canvas at `sortingOrder`) showing `path`, or
/// `fallback` without the picture.
eng::UIImage* AddCameraBackdrop(eng::Camera* camera, const std::string& path, eng::Color fallback, int sortingOrder);

/// A full-screen image of `path` (stretched to the parent); `fallback` colour without the picture.
eng::UIImage* AddBackdrop(eng::Transform* parent, const std::string& path, eng::Color fallback);

/// An image at `position` (anchored at the parent's centre unless `anchor` says otherwise) of `size`;
/// a flat `fallback` colour without the picture.
eng::UIImage* AddImage(eng::Transform* parent, const std::string& name, const std::string& path, eng::Vec2 position,
                       eng::Vec2 size, eng::Color fallback = kWhite, eng::Vec2 anchor = {0.5f, 0.5f});

/// A label centred in a rectangle; it takes no pointer hits.
eng::Text* AddLabel(eng::Transform* parent, const std::string& name, const std::string& text, eng::Vec2 position,
                    eng::Vec2 size, int fontSize, eng::Color color = kInk, eng::Vec2 anchor = {0.5f, 0.5f});

/// A round icon button of `diameter` with a Button and a FlowMenuButton that punches its scale when pressed.
/// Without the icon picture (or with no path) it is a disc of `fallback` colour showing `letter` (the first
/// letter of its name when empty).
/// `make` adds the button's component when it is a kind of flow button of its own (a FlowMenuButton when empty).
using FlowButtonMaker = std::function<FlowMenuButton*(eng::GameObject*)>;
FlowMenuButton* AddFlowButton(eng::Transform* parent, const std::string& name, const std::string& iconPath,
                              eng::Vec2 position, float diameter, eng::Vec2 anchor = {0.5f, 0.5f},
                              eng::Color fallback = {0.96f, 0.55f, 0.42f, 1}, const std::string& letter = "",
                              const FlowButtonMaker& make = {});

/// A white disc on transparent ground, shared while anything shows it.
std::shared_ptr<eng::Sprite> DiscSprite();

} // namespace widgets
} // namespace game
