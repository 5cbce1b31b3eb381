#pragma once
// ObjectProbe: what the automation driver reads from the scene tree, for taps by name, expectations and the
// JSON dump. It finds objects by name or path (inactive ones too) and reads what the player sees of them:
// where they are on screen, their text, sprite, colour and whether they take clicks.
//
//     GameObject* play = eng::FindScriptObject("PlayButton");          // or "Canvas/PlayButton",
//     std::optional<Rect> r = eng::ScreenRect(*play, 1280, 720);       //    "TestScene:/Canvas/PlayButton"
//
// Screen rectangles are in pixels from the bottom-left. A UI object's rectangle is its RectTransform's
// corners as its canvas puts them on screen; a world object's is the bounds of its sprite or world text (or
// a point at its position when it has neither) as the main camera shows it.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace eng {

class GameObject;

/// Finds a loaded object: "Name" (the first active object of that name in load order, depth first; else
/// the first inactive one), "Root/Child" (a path from a root object of any loaded scene), or
/// "Scene:/Root/Child" (a path in the scene of that name). nullptr when there is none.
GameObject* FindScriptObject(const std::string& nameOrPath);

/// "Scene:/Root/Child", the form FindScriptObject reads back.
std::string ScriptPath(const GameObject& object);

/// The object's rectangle on screen (see the header); nullopt when neither a canvas nor a camera shows it.
std::optional<Rect> ScreenRect(const GameObject& object, int screenWidth, int screenHeight);

/// Type names of the object's components ("Transform", "Button"), namespace "eng::" left out.
std::vector<std::string> ComponentTypeNames(const GameObject& object);

/// The text shown by the object's Text (UI) or TextMesh (world) component.
std::optional<std::string> TextOf(const GameObject& object);
/// The name of the sprite of its UI image or sprite renderer ("" for an image without a sprite).
std::optional<std::string> SpriteNameOf(const GameObject& object);
/// Whether its button (or other selectable UI) takes clicks.
std::optional<bool> InteractableOf(const GameObject& object);
/// The tint of its UI graphic, sprite renderer or world text.
std::optional<Color> ColorOf(const GameObject& object);

} // namespace eng
