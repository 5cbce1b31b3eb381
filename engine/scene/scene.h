#pragma once
// Scene: a set of root objects loaded by name through the SceneManager. A scene's builder function creates
// its objects and sets their fields ("scene data"); scenes are never created by hand outside the manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace eng {

class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    /// True while the builder runs (lifecycle calls wait until it has finished).
    bool isBuilding() const { return building_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }
    /// A root object by name, or a descendant by path "Root/Child".
    GameObject* Find(const std::string& path) const;

    /// Calls fn for every object of the scene, depth first in sibling order.
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (auto& root : roots_) Visit(*root, fn);
    }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend void DestroyImmediate(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    template <class Fn>
    static void Visit(GameObject& go, Fn& fn) {
        fn(go);
        for (size_t i = 0; i < go.children().size(); ++i) Visit(*go.children()[i], fn);
    }

    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace eng
