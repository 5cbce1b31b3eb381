/*
 * Each activation starts one timed routine that ends by handing the object back or switching it
 * off.
 */
#include "game/ui/auto_despawn_particle.h"

#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"

namespace game {

void AutoDespawnParticle::OnEnable() {
    StartRoutine(DespawnLater());
}

eng::Routine AutoDespawnParticle::DespawnLater() {
    co_await eng::Seconds(despawnTime);
    // The locked pointer keeps the pool alive until Despawn returns.
    if (auto owner = pool.lock())
        owner->Despawn(gameObject());
    else
        gameObject()->SetActive(false);
}

} // namespace game
