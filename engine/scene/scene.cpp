/*
 * Owns the root objects of a scene, tears their trees down before releasing them, and finds
 * objects by name or path.
 */
#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/transform.h"

namespace eng {

Scene::~Scene() {
    for (auto& root : roots_) Lifecycle::TeardownTree(*root);
    roots_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& root : roots_) out.push_back(root.get());
    return out;
}

// Roots that share a name are tried in turn: for "A/B", a first root A without a child B does not
// end the search.
GameObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name != first) continue;
        if (slash == std::string::npos) return root.get();
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

} // namespace eng
