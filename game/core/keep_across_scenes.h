#pragma once
// KeepAcrossScenes: marks an object that must survive scene changes (the persistent canvas, helpers of the
// start scene). Its root object moves to the persistent scene when it is created; unlike the singletons
// there is no single-instance rule.
#include "engine/scene/behaviour.h"

namespace game {

class KeepAcrossScenes : public eng::Behaviour {
protected:
    void Awake() override;
};

} // namespace game
