#pragma once
// Component: a part attached to a GameObject. Plain components (Transform) only hold data; scripts derive
// from Behaviour (behaviour.h), which adds the engine's lifecycle calls.
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"

namespace eng {

class GameObject;
class Transform;
class RectTransform;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// The owner's RectTransform, or nullptr when it has a plain Transform.
    RectTransform* rectTransform() const;

    template <class T>
    T* GetComponent() const;

    /// The owner's tag and layer (shortcuts).
    const std::string& tag() const;
    int layer() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

} // namespace eng
