#pragma once
// GameObject: a named node of a scene with a Transform (or RectTransform for UI), children in sibling order
// and components. Objects are created into the scene being built, under a parent, or into the active scene:
//
//     GameObject* go = GameObject::Create("Needle", parent);        // parent: a Transform* or nullptr
//     auto* button = go->AddComponent<Button>();
//     Destroy(go);                                                  // at the end of the frame
//
// The scene owns root objects, a parent owns its children, an object owns its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"

namespace eng {

class Scene;
class GameObject;
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);

class GameObject : public Object {
public:
    /// A new object with a plain Transform under `parent` (or at the root of the current scene).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    /// A new object with a RectTransform (for UI).
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);
    /// A new object at the root of `scene`.
    static GameObject* CreateIn(Scene& scene, const std::string& name, bool rect = false);

    /// The first active object with this name, or a path "Root/Child/Grandchild" from a root object.
    static GameObject* Find(const std::string& nameOrPath);

    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    Scene* scene() const { return scene_; }
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Destroy has been called and the object goes at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The path from the scene root, "Root/Child".
    std::string Path() const;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    friend class RectTransform;
    friend void DestroyImmediate(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);

    GameObject() = default;
    static GameObject* Make(const std::string& name, Transform* parent, bool rect);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

/// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Destroys at once (for scene unloads and tests); calls OnDisable/OnDestroy first.
void DestroyImmediate(GameObject* object);
/// Keeps a root object alive across scene loads (moves it into the persistent scene).
void DontDestroyOnLoad(GameObject* object);

} // namespace eng
