#pragma once
// PersistentSingleton<T>: the base of a long-lived service behaviour that the rest of a program reaches as
// T::instance. The first one created registers itself as T::instance and keeps its root object across scene
// loads; a later duplicate destroys its own object and leaves the first in place. The instance field is
// cleared when the registered one is destroyed, so tests that reset the scenes start clean.
//
//     class SoundController : public eng::PersistentSingleton<SoundController> {
//         void Awake() override { if (!RegisterInstance()) return; ... }
//     };
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace eng {

template <class T>
class PersistentSingleton : public Behaviour {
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
            GameObject* root = gameObject();
            while (root->parent()) root = root->parent();
            eng::DontDestroyOnLoad(root);
        }
        return true;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace eng
