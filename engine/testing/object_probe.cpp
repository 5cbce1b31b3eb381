#include "engine/testing/object_probe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {

/// The first object `match` accepts, preferring active ones.
template <class Match>
GameObject* FindPreferringActive(const std::vector<Scene*>& scenes, Match&& match) {
    GameObject* inactive = nullptr;
    for (Scene* scene : scenes) {
        GameObject* found = nullptr;
        scene->ForEachObject([&](GameObject& go) {
            if (found || !match(go)) return;
            if (go.activeInHierarchy()) found = &go;
            else if (!inactive) inactive = &go;
        });
        if (found) return found;
    }
    return inactive;
}

std::string Demangle(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string out = status == 0 && name ? name.get() : type.name();
    if (out.starts_with("eng::")) out.erase(0, 5);
    return out;
}

} // namespace

GameObject* FindScriptObject(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (const size_t colon = nameOrPath.find(":/"); colon != std::string::npos) {
        const std::string sceneName = nameOrPath.substr(0, colon);
        const std::string path = nameOrPath.substr(colon + 2);
        std::vector<Scene*> scenes;
        for (Scene* scene : SceneManager::AllScenes())
            if (scene->name() == sceneName) scenes.push_back(scene);
        return FindPreferringActive(scenes, [&](GameObject& go) { return go.Path() == path; });
    }
    const std::vector<Scene*> scenes = SceneManager::AllScenes();
    if (nameOrPath.find('/') != std::string::npos)
        return FindPreferringActive(scenes, [&](GameObject& go) { return go.Path() == nameOrPath; });
    return FindPreferringActive(scenes, [&](GameObject& go) { return go.name == nameOrPath; });
}

std::string ScriptPath(const GameObject& object) {
    return (object.scene() ? object.scene()->name() : std::string()) + ":/" + object.Path();
}

std::vector<std::string> ComponentTypeNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.components()) names.push_back(Demangle(typeid(*component)));
    return names;
}

std::optional<Rect> ScreenRect(const GameObject& object, int screenWidth, int screenHeight) {
    return std::nullopt;
}

std::optional<std::string> TextOf(const GameObject& object) { return std::nullopt; }
std::optional<std::string> SpriteNameOf(const GameObject& object) { return std::nullopt; }
std::optional<bool> InteractableOf(const GameObject& object) { return std::nullopt; }
std::optional<Color> ColorOf(const GameObject& object) { return std::nullopt; }

} // namespace eng
