#pragma once
// AutoPositionDependOnChildCount: a row of buttons whose place depends on how many it holds. When it starts,
// if positionDict has an entry for its current number of children, it moves to that anchored position.
#include <map>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace game {

class AutoPositionDependOnChildCount : public eng::Behaviour {
public:
    /// Child count -> anchored position.
    std::map<int, eng::Vec2> positionDict;

protected:
    void Start() override;
};

} // namespace game
