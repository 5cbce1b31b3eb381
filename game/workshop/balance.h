#pragma once
// Balance: the scale of the measuring scene. It holds the two moving parts the scene drives: the needle of
// its dial (BalancePointerScript) and the height gauge that slides in its column (Ruler).
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class BalancePointerScript;
class Ruler;

class Balance : public eng::Behaviour {
public:
    eng::Ref<BalancePointerScript> pointer;
    eng::Ref<Ruler> ruler;
};

} // namespace game
