/*
 * Holds Refs to idle objects rather than owning them, so one destroyed elsewhere turns up empty
 * and is skipped; Despawn fills the list and Spawn takes the last one added, or calls the factory.
 */
#include "engine/scene/object_pool.h"

#include "engine/base/log.h"

namespace eng {

void ObjectPool::Prewarm(int count) {
    for (int i = 0; i < count && factory_; ++i) {
        GameObject* go = factory_(parent_.get());
        if (!go) return;
        go->SetActive(false);
        free_.emplace_back(go);
    }
}

GameObject* ObjectPool::Spawn(Vec3 position) {
    while (!free_.empty()) {
        GameObject* go = free_.back().get();
        free_.pop_back();
        if (!go || go->isDestroyPending()) continue;
        // Placed before activation, so OnEnable already sees the new position.
        go->transform()->SetPosition(position);
        go->SetActive(true);
        return go;
    }
    if (!factory_) {
        Log::Error("object pool without a factory");
        return nullptr;
    }
    GameObject* go = factory_(parent_.get());
    if (go) {
        go->transform()->SetPosition(position);
        go->SetActive(true);
    }
    return go;
}

void ObjectPool::Despawn(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    // Despawning twice must not list an object twice, or two Spawns would share it.
    for (auto& ref : free_)
        if (ref == object) return;
    free_.emplace_back(object);
}

size_t ObjectPool::AvailableCount() {
    std::erase_if(free_, [](const Ref<GameObject>& r) { return !r || r->isDestroyPending(); });
    return free_.size();
}

} // namespace eng
