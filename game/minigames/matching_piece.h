#pragma once
// MatchingPiece: the touch handler on each piece in the matching game's strip. A press picks the piece up,
// every move drags it and the release drops it, all through the game's MatchingController. It takes the
// drag itself (no threshold), so a drag that starts on a piece moves the piece and not the strip.
//
//     piece->AddComponent<MatchingPiece>()->game = controller;
#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"

namespace game {

class MatchingController;

class MatchingPiece : public eng::Behaviour,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IInitializePotentialDragHandler,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
public:
    eng::Ref<MatchingController> game;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnInitializePotentialDrag(eng::PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(eng::PointerEventData& e) override { OnDrag(e); }
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData&) override {}
};

} // namespace game
