#pragma once
// ObjectPool: reuses objects made by a factory. Spawn activates a pooled object (or makes a new one) at a
// world position under the pool's parent; Despawn deactivates it and keeps it for the next Spawn.
#include <functional>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng {

class ObjectPool {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;
    ObjectPool() = default;
    ObjectPool(Factory factory, Transform* parent) : factory_(std::move(factory)), parent_(parent) {}

    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    void SetParent(Transform* parent) { parent_ = parent; }
    /// Makes `count` objects ahead of time (inactive).
    void Prewarm(int count);
    GameObject* Spawn(Vec3 position);
    void Despawn(GameObject* object);
    /// Objects waiting in the pool (destroyed ones are dropped).
    size_t AvailableCount();

private:
    Factory factory_;
    Ref<Transform> parent_;
    std::vector<Ref<GameObject>> free_;
};

} // namespace eng
