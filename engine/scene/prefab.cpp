/*
 * Keeps a map from path to factory and makes an object by calling the factory stored under its
 * path. Registering a path again replaces the earlier factory.
 */
#include "engine/scene/prefab.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {
std::map<std::string, Prefabs::Factory>& Factories() {
    static std::map<std::string, Prefabs::Factory> factories;
    return factories;
}
} // namespace

void Prefabs::Register(const std::string& path, Factory factory) { Factories()[path] = std::move(factory); }
bool Prefabs::Has(const std::string& path) { return Factories().count(path) != 0; }
void Prefabs::Clear() { Factories().clear(); }

GameObject* Prefabs::Instantiate(const std::string& path, Transform* parent) {
    auto it = Factories().find(path);
    if (it == Factories().end()) {
        Log::Error("no prefab at %s", path.c_str());
        return nullptr;
    }
    return it->second(parent);
}

// The position is in world space and is set after the factory has returned, so code run inside the
// factory still sees the object's earlier place.
GameObject* Prefabs::Instantiate(const std::string& path, Vec3 position, Transform* parent) {
    GameObject* go = Instantiate(path, parent);
    if (go) go->transform()->SetPosition(position);
    return go;
}

} // namespace eng
