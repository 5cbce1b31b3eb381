#pragma once
// PersistentSingleton<T>: the base of the game's long-lived services (GameManager, SoundController, ...).
// The first one created registers itself as T::instance and keeps its object across scene loads; a later
// duplicate destroys its own object and leaves the first in place. The instance field is cleared when the
// registered one is destroyed, so tests that reset the scenes start clean.
//
//     class SoundController : public PersistentSingleton<SoundController> {
//         void Awake() override { if (!RegisterInstance()) return; ... }
//     };
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

template <class T>
class PersistentSingleton : public eng::Behaviour {
public:
    static inline T* instance = nullptr;

protected:
    /// Registers this as the instance and keeps its root object across scene loads; false when another
    /// instance exists (this object is then destroyed and the caller should stop setting up).
    bool RegisterInstance(bool keepAcrossScenes = true) {
        if (instance && instance != this) {
            eng::Destroy(gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        if (keepAcrossScenes) {
            eng::GameObject* root = gameObject();
            while (root->parent()) root = root->parent();
            eng::DontDestroyOnLoad(root);
        }
        return true;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace game
