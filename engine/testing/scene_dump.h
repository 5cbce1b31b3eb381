#pragma once
// Scene dump: the loaded scene tree as JSON, for the `dump` script command and for tests that want to see
// what is on screen. One entry per loaded object (the persistent scene first, then scenes in load order,
// each depth first in sibling order):
//
//     {"screen": {"width": 1280, "height": 720}, "frame": 42, "time": 0.7,
//      "activeScene": "TestScene", "scenes": ["DontDestroyOnLoad", "TestScene"],
//      "objects": [{"name": "PlayButton", "path": "Canvas/PlayButton", "scene": "TestScene",
//                   "activeSelf": true, "activeInHierarchy": true, "components": ["RectTransform", ...],
//                   "position": [x, y, z], "screenRect": [x, y, width, height], "text": "...",
//                   "sprite": "...", "interactable": true, "color": [r, g, b, a]}, ...]}
//
// "screenRect" (pixels from the bottom-left), "text", "sprite", "interactable" and "color" appear only where
// they apply (see object_probe.h).
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

/// The dump of every loaded object, for a screen of the given size in pixels (keys in the order above).
nlohmann::ordered_json DumpScenes(int screenWidth, int screenHeight);

/// Writes DumpScenes as indented JSON to `path` (atomically; missing folders are created).
bool WriteSceneDump(const std::string& path, int screenWidth, int screenHeight, std::string* error);

} // namespace eng
