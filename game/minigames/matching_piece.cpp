/*
 * Forwards press, drag and release to the matching controller, doing nothing once that reference
 * is null; the release names no piece, because the controller remembers the one picked up.
 */
#include "game/minigames/matching_piece.h"

#include "engine/scene/game_object.h"
#include "game/minigames/matching_controller.h"

namespace game {

void MatchingPiece::OnPointerDown(eng::PointerEventData&) {
    if (MatchingController* g = game.get()) g->ChooseAnswer(*gameObject());
}

void MatchingPiece::OnDrag(eng::PointerEventData& e) {
    if (MatchingController* g = game.get()) g->MoveAnswer(*gameObject(), e.position);
}

void MatchingPiece::OnPointerUp(eng::PointerEventData&) {
    if (MatchingController* g = game.get()) g->MouseUp();
}

} // namespace game
