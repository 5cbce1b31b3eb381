/*
 * Turns the loaded scenes into one JSON document and can write it to a file. DumpScenes walks each
 * scene, reads the basic fields from the object itself and the visible ones through the object
 * probe, and adds general facts such as frame and time at the end. WriteSceneDump makes the parent
 * folder, serializes that result and reports failure through its return value and the optional
 * error text.
 */
#include "engine/testing/scene_dump.h"

#include <cmath>
#include <filesystem>

#include "engine/base/time.h"
#include "engine/platform/files.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/testing/object_probe.h"

namespace eng {
namespace {

/// Thousandths are plenty for pixels, units and colours, and keep dumps short and stable.
double Round3(float v) {
    // Widening to double before scaling matters: 0.1f is about 0.1000000015, becomes 100 after
    // rounding and is written as 0.1. Rounding in float would bring the long tail back.
    return std::round(double(v) * 1000.0) / 1000.0;
}

} // namespace

nlohmann::ordered_json DumpScenes(int screenWidth, int screenHeight) {
    using json = nlohmann::ordered_json;
    json objects = json::array();
    json scenes = json::array();
    for (Scene* scene : SceneManager::AllScenes()) {
        scenes.push_back(scene->name());
        scene->ForEachObject([&](GameObject& go) {
            json o;
            o["name"] = go.name;
            o["path"] = go.Path();
            o["scene"] = scene->name();
            o["activeSelf"] = go.activeSelf();
            o["activeInHierarchy"] = go.activeInHierarchy();
            o["components"] = ComponentTypeNames(go);
            const Vec3 p = go.transform()->position();
            o["position"] = {Round3(p.x), Round3(p.y), Round3(p.z)};
            // From here on a key is added only when the probe has a value, so a missing key means
            // "does not apply", while an empty text or sprite name is still written.
            if (auto r = ScreenRect(go, screenWidth, screenHeight))
                o["screenRect"] = {Round3(r->x), Round3(r->y), Round3(r->width), Round3(r->height)};
            if (auto t = TextOf(go)) o["text"] = *t;
            if (auto s = SpriteNameOf(go)) o["sprite"] = *s;
            if (auto i = InteractableOf(go)) o["interactable"] = *i;
            if (auto c = ColorOf(go)) o["color"] = {Round3(c->r), Round3(c->g), Round3(c->b), Round3(c->a)};
            objects.push_back(std::move(o));
        });
    }
    Scene* active = SceneManager::GetActiveScene();
    // nlohmann reads a braced list of pairs that each start with a string as an object, and other
    // lists, such as the positions above, as arrays. The ordered type keeps the keys in the
    // sequence written here.
    return {{"screen", {{"width", screenWidth}, {"height", screenHeight}}},
            {"frame", Time::frameCount},
            {"time", Round3(Time::time)},
            {"activeScene", active ? active->name() : ""},
            {"scenes", std::move(scenes)},
            {"objects", std::move(objects)}};
}

bool WriteSceneDump(const std::string& path, int screenWidth, int screenHeight, std::string* error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no folder.
    if (!parent.empty() && !Files::CreateDirectories(parent.string())) {
        if (error) *error = "cannot create folder " + parent.string();
        return false;
    }
    // Object names come from the game; replace rather than throw on text that is not UTF-8.
    const std::string text =
        DumpScenes(screenWidth, screenHeight).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!Files::WriteAllText(path, text + "\n")) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace eng
