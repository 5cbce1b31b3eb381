#pragma once
// Button: a Selectable that raises onClick when the player taps it: a press and a release on the button
// without a drag in between (the EventSystem decides what a click is). A button that is not interactable
// shows the disabled tint and ignores taps.
//
//     auto* button = go->AddComponent<Button>();        // with a UIImage on the same object to tint and hit
//     EventToken t = button->onClick.Subscribe(this, [this] { Next(); });
//     button->onClick.Unsubscribe(t);
#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised once per tap while interactable.
    Event<> onClick;

    /// Clicks the button from code (automation, keyboard shortcuts): onClick when it is interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
};

} // namespace eng
