/*
 * Turns rig files into instantiable child models. Registration only stores a factory per path; the
 * rig is read when a model is first instantiated, and later models share it through a weak cache.
 */
#include "game/character/character_prefabs.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/prefab.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"

namespace game {

std::shared_ptr<const eng::SkeletonData> LoadChildRig(const std::string& prefabPath) {
    // Held weakly: the data (and its page textures) goes with the last model, never outliving the GL context.
    static std::map<std::string, std::weak_ptr<const eng::SkeletonData>> loaded;
    // A path seen for the first time gets an empty entry, whose lock fails just like that of an
    // expired rig, so both go on to load.
    if (auto data = loaded[prefabPath].lock()) return data;
    const std::string base = eng::Resources::Root() + prefabPath;
    std::string error;
    auto atlas = eng::Atlas::Load(base + ".atlas", {}, &error);
    if (!atlas) return nullptr; // logged
    eng::SkeletonJsonOptions options;
    options.scale = 0.01f;
    std::shared_ptr<const eng::SkeletonData> data = eng::SkeletonJson::Load(base + ".json", {atlas}, options, &error);
    if (!data) return nullptr; // logged
    // Stored only on success, so a failed load is tried again on the next call.
    loaded[prefabPath] = data;
    return data;
}

void RegisterCharacterPrefabs() {
    for (const char* path : {kCharGirlPrefab, kCharBoyPrefab}) {
        // Strips the folder: "CharacterPrefab/CharGirl" names the object "CharGirl".
        const std::string name = std::string(path).substr(std::string("CharacterPrefab/").size());
        eng::Prefabs::Register(path, [path = std::string(path), name](eng::Transform* parent) -> eng::GameObject* {
            auto data = LoadChildRig(path);
            // Checked before Create, so a failed load leaves no empty object behind.
            if (!data) return nullptr;
            eng::GameObject* go = eng::GameObject::Create(name, parent);
            go->AddComponent<eng::SkeletonAnimation>()->Initialize(data);
            return go;
        });
    }
}

} // namespace game
