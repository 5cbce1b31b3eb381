#pragma once
// AutoDespawnParticle: an effect that puts itself away. Each time its object is activated (spawned from its
// pool) it waits despawnTime seconds and then returns the object to the pool; without a pool (or once the
// pool is gone) it only deactivates the object.
//
//     auto pool = std::make_shared<eng::ObjectPool>(MakeSparkle, effectsRoot);
//     GameObject* fx = pool->Spawn(where);       // MakeSparkle adds AutoDespawnParticle with fx's pool
#include <memory>

#include "engine/scene/behaviour.h"
#include "game/core/wait_durations.h"

namespace eng {
class ObjectPool;
}

namespace game {

class AutoDespawnParticle : public eng::Behaviour {
public:
    float despawnTime = WaitDurations::particlePlayTime;
    /// The pool the object goes back to (owned by the scene that spawns the effect).
    std::weak_ptr<eng::ObjectPool> pool;

protected:
    void OnEnable() override;

private:
    eng::Routine DespawnLater();
};

} // namespace game
