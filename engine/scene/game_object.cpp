/*
 * Builds and rearranges the tree of objects, where a unique_ptr in a parent's child list or a
 * scene's root list keeps an object alive. Creation goes through Make, which links the Transform,
 * parent and scene; moving to another scene hands the pointer from one root list to the other and
 * rewrites scene_ down the tree. Activity is cached in activeInHierarchy_, and when SetActive
 * changes it, Lifecycle is told so scripts get their calls. Destroy just queues, while
 * DestroyImmediate tears the scripts down first and then frees the object.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace eng {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
RectTransform* Component::rectTransform() const { return gameObject_ ? gameObject_->rectTransform() : nullptr; }
// Returns a reference, so the unattached case needs a string that outlives the call.
const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}
int Component::layer() const { return gameObject_ ? gameObject_->layer : 0; }

GameObject* GameObject::Make(const std::string& name, Transform* parent, bool rect) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = name;
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        go->scene_ = p->scene_;
        // activeSelf_ starts out true, so a new object is exactly as active as its parent.
        go->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
    } else {
        Scene& scene = SceneManager::CreationScene();
        go->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    return go;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    // Children of UI objects get a RectTransform, as a UI editor would give them.
    bool rect = parent && dynamic_cast<RectTransform*>(parent) != nullptr;
    return Make(name, parent, rect);
}
GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) { return Make(name, parent, true); }

GameObject* GameObject::CreateIn(Scene& scene, const std::string& name, bool rect) {
    // Make with no parent roots the object in CreationScene(), so it is moved when that is not the
    // scene asked for; go stays valid because just the ownership changes hands.
    GameObject* go = Make(name, nullptr, rect);
    if (go->scene_ != &scene) {
        auto& from = go->scene_->roots_;
        auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
        std::unique_ptr<GameObject> owned = std::move(*it);
        from.erase(it);
        owned->SetSceneRecursive(&scene);
        scene.roots_.push_back(std::move(owned));
    }
    return go;
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of adding (the Transform last).
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || rectTransform()) {
            Log::Warning("%s already has a Transform", name.c_str());
            return;
        }
        // A RectTransform replaces the plain Transform, keeping its local values.
        rt->localPosition_ = transform_->localPosition_;
        rt->localRotation_ = transform_->localRotation_;
        rt->localScale_ = transform_->localScale_;
        transform_ = rt;
        // Make put the plain Transform at index 0, so this assignment frees it; the values were
        // copied and transform_ repointed beforehand.
        components_[0] = std::move(component);
        rt->MarkDirty();
        return;
    }
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) Lifecycle::Refresh(*b);
}

// The whole subtree's flags are settled before any script callback runs. Under an inactive parent
// only activeSelf_ changes: activeInHierarchy_ is false before and after, so nothing is refreshed.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool before = activeInHierarchy_;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (before != activeInHierarchy_) Lifecycle::RefreshTree(*this);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    for (Scene* scene : SceneManager::AllScenes()) {
        // An inactive path match does not end the search; a later scene may still hold an active
        // one.
        if (isPath) {
            if (GameObject* go = scene->Find(nameOrPath); go && go->activeInHierarchy()) return go;
            continue;
        }
        GameObject* found = nullptr;
        scene->ForEachObject([&](GameObject& go) {
            if (!found && go.activeInHierarchy() && go.name == nameOrPath) found = &go;
        });
        if (found) return found;
    }
    return nullptr;
}

void Destroy(GameObject* object) { Lifecycle::QueueDestroy(object); }
void Destroy(Component* component) { Lifecycle::QueueDestroy(component); }

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    // OnDisable and OnDestroy run script code that may destroy this object, so self tells whether
    // it is still there; the owning list is searched afterwards because those calls may have
    // changed it too.
    Ref<GameObject> self(object);
    Lifecycle::TeardownTree(*object);
    if (!self) return;
    auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    if (it == list.end()) return;
    // Taken out of the list before it is freed, so destructors do not run in the middle of the
    // erase.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

// Works on the root above the given object, so passing a child moves its whole tree; an object
// already in the persistent scene is left alone.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent()) object = object->parent();
    Scene& persistent = SceneManager::PersistentScene();
    if (object->scene() == &persistent) return;
    auto& from = object->scene()->roots_;
    auto it = std::find_if(from.begin(), from.end(), [object](auto& p) { return p.get() == object; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    owned->SetSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

} // namespace eng
