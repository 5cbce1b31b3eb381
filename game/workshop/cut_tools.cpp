/*
 * Shows and moves the chalk and the scissors through one shared helper; parking a tool only moves
 * it and leaves it active.
 */
#include "game/workshop/cut_tools.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

void Place(eng::Behaviour& tool, eng::Vec3 world) {
    tool.gameObject()->SetActive(true);
    // The target's z is dropped, so following the outline does not change the tool's depth.
    const float z = tool.transform()->position().z;
    tool.transform()->SetPosition({world.x, world.y, z});
}

} // namespace

void ChalkUIScript::MoveTo(eng::Vec3 world) {
    Place(*this, world);
}

void ChalkUIScript::MoveOutOfView() {
    transform()->SetPosition(kToolOutOfView);
}

void ScissorsUIScript::MoveTo(eng::Vec3 world, float turn) {
    Place(*this, world);
    transform()->SetRotation(turn);
}

void ScissorsUIScript::MoveOutOfView() {
    transform()->SetPosition(kToolOutOfView);
}

} // namespace game
