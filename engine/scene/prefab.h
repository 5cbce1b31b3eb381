#pragma once
// Prefabs: factories registered under a resource path ("CharacterPrefab/CharGirl"). Instantiate builds a
// fresh copy under a parent (or at the root of the current scene) with its lifecycle calls as usual.
#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/game_object.h"

namespace eng {

class Prefabs {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;
    static void Register(const std::string& path, Factory factory);
    static bool Has(const std::string& path);
    /// A new instance, or nullptr (with a log line) when nothing is registered under `path`.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& path, Vec3 position, Transform* parent = nullptr);
    static void Clear();
};

} // namespace eng
