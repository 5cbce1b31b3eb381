#pragma once
// TestScene: a tiny built-in scene for the automation driver's own tests, and the start scene of a build
// without the game. Its objects:
//
//   Main Camera                 the orthographic world camera (10 units tall)
//   TestSprite                  a world sprite "TestSquare" at (-3, 0), 2 x 2 units, orange
//   WorldLabel                  world text "Square" above it
//   Canvas                      screen-space canvas, 1920 units wide; the Escape key sets Status to "Back"
//     PlayButton                a button (image, 400 x 160) at the centre; a click adds one to the
//                               preference "TestScene.Plays", sets Status to "Played N" and shows Panel
//       Label                   text "Play"
//     Status                    text "Ready", above the button
//     Panel                     an image, inactive until the first click
//     LockedButton              a button that is not interactable
//     DragHandle                a square that follows the pointer while dragged; a drop sets Status to
//                               "Dropped"
//
//     eng::RegisterTestScene();                  // registers "TestScene" with the SceneManager
//     eng::SceneManager::LoadSceneAsync(eng::kTestSceneName);
#include "engine/runtime/app_config.h"
#include "engine/scene/scene.h"

namespace eng {

inline constexpr const char* kTestSceneName = kFallbackStartScene;
/// The preference a click on PlayButton counts in.
inline constexpr const char* kTestScenePlaysKey = "TestScene.Plays";

/// Builds the scene's objects into `scene`.
void BuildTestScene(Scene& scene);
/// Registers BuildTestScene under kTestSceneName (again is harmless).
void RegisterTestScene();

/// The demo played by --demo when the game gives none: taps through TestScene and takes screenshots.
const char* BuiltinDemoScript();

} // namespace eng
