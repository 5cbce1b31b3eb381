/*
 * Raises onClick for left clicks or code presses while interactable.
 */
#include "engine/ui/button.h"

namespace eng {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

} // namespace eng
