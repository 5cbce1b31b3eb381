/*
 * Keeps a line of UTF-8 text, filters what enters it and tracks the one field that owns the
 * keyboard. Update passes typed text to InjectText and Backspace, which edit a copy and hand it to
 * Apply; Apply stores it, refreshes the label and raises onValueChanged. The focus is the static
 * focused_, shared by all fields, so activating one first ends the edit of another. An edit ends
 * through DeactivateInputField, except on destruction, which only gives up the focus.
 */
#include "engine/ui/input_field.h"

#include <charconv>
#include <cmath>

#include "engine/base/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// The length of the UTF-8 sequence starting at s[i] and its code point; 0 for a malformed sequence.
size_t DecodeUtf8(const std::string& s, size_t i, uint32_t& cp) {
    // For bytes C3 A9 the lead byte gives length 2 and the bits 3, and the second byte makes (3 <<
    // 6) | 0x29 = 0xE9. The code point may already be written when 0 is returned, so use it only
    // with a nonzero length.
    const auto b0 = uint8_t(s[i]);
    size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (size_t k = 1; k < len; ++k) {
        const auto b = uint8_t(s[i + k]);
        if ((b >> 6) != 0x2) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are refused.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin holds the smallest value that needs each length: C0 80 decodes to 0, below 0x80, and is
    // refused.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), which gives one per character in
// well-formed text.
int CountCodePoints(const std::string& s) {
    int n = 0;
    for (char c : s)
        if ((uint8_t(c) >> 6) != 0x2) ++n;
    return n;
}

bool IsDigit(uint32_t cp) {
    return cp >= '0' && cp <= '9';
}

} // namespace

InputField* InputField::focused() {
    InputField* f = focused_.get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

bool InputField::Append(std::string& text, const std::string& utf8) const {
    // The limit covers the text already present as well as the new characters.
    int count = CountCodePoints(text);
    bool added = false;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) { // a stray byte: skip it
            ++i;
            continue;
        }
        // The index moves on before the filters run, so a refused character can simply continue
        // the loop.
        const size_t at = i;
        i += len;
        if (cp < 0x20 || cp == 0x7F) continue; // one line: no control characters
        if (characterLimit > 0 && count >= characterLimit) break;
        // A continue inside the switch goes on with the outer loop, so refused characters are not
        // counted. With DecimalNumber, adding "a,5.2" to "1" gives "1.52": the letter is dropped,
        // the comma becomes the point and the second point is refused.
        switch (contentType) {
        case InputContentType::Standard:
            text.append(utf8, at, len);
            break;
        case InputContentType::IntegerNumber:
            if (!IsDigit(cp) && !(cp == '-' && text.empty())) continue;
            text.push_back(char(cp));
            break;
        case InputContentType::DecimalNumber:
            if (cp == ',') cp = '.';
            if (!IsDigit(cp) && !(cp == '-' && text.empty()) && !(cp == '.' && text.find('.') == std::string::npos))
                continue;
            text.push_back(char(cp));
            break;
        }
        ++count;
        added = true;
    }
    return added;
}

std::string InputField::Filter(const std::string& text) const {
    // Starting from empty text makes the sign rule look at the output, not the input: "a-5"
    // becomes "-5" for a number field.
    std::string out;
    Append(out, text);
    return out;
}

void InputField::Apply(std::string next, bool notify) {
    // Setting the same text again raises no event. Otherwise the label is updated before the
    // event, so handlers find both in step.
    if (next == text_) return;
    text_ = std::move(next);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) {
    Apply(Filter(text), true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(Filter(text), false);
}

void InputField::InjectText(const std::string& utf8) {
    if (!isFocused()) return;
    // Append edits its argument in place and Apply compares the result with text_, hence the copy.
    std::string next = text_;
    if (Append(next, utf8)) Apply(std::move(next), true);
}

void InputField::Backspace() {
    if (!isFocused() || text_.empty()) return;
    std::string next = text_;
    // For "a" followed by C3 A9 the loop steps from A9 back to C3, and both bytes are erased
    // together.
    size_t end = next.size() - 1;
    while (end > 0 && (uint8_t(next[end]) >> 6) == 0x2)
        --end; // back to the start of the last character
    next.erase(end);
    Apply(std::move(next), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    // The other field's end-of-edit events come before this field's request for text input, so the
    // last request raised is true.
    if (InputField* other = focused()) other->DeactivateInputField();
    focused_ = this;
    activationFrame_ = Time::frameCount;
    // The press that focused the field made it the selection already; focusing from code does it here, so
    // that a later press elsewhere ends the edit.
    if (EventSystem::current) EventSystem::current->SetSelectedGameObject(gameObject());
    textInputRequested.Invoke(true);
}

void InputField::DeactivateInputField() {
    // Compares the stored reference and not isFocused(), which is false for a field that is no
    // longer active, as one being disabled may be.
    if (focused_.get() != this) return;
    // The focus is given up before the events, so a handler that calls this again returns at once.
    focused_.Reset();
    textInputRequested.Invoke(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    // Unlike DeactivateInputField, this raises no onEndEdit.
    if (focused_.get() == this) {
        focused_.Reset();
        textInputRequested.Invoke(false);
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!isFocused()) return;
    EventSystem* events = EventSystem::current;
    // Without an EventSystem only the loss of interactability is checked here.
    if (!IsInteractable() || (events && events->currentSelectedGameObject() != gameObject())) {
        DeactivateInputField();
        return;
    }
    // Keys of the frame that focused the field were meant for something else.
    if (activationFrame_ == Time::frameCount) return;
    // Typed text goes in before Enter is looked at, so characters of the same frame are part of
    // what onEndEdit reports.
    if (const std::string& typed = Input::inputString(); !typed.empty()) InjectText(typed);
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

bool InputField::ParseInt(const std::string& text, int& out) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Parsing must use up the whole text: "12a" stops at the letter and fails. The result goes
    // through v so that a failure leaves out untouched.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    out = v;
    return true;
}

bool InputField::ParseFloat(const std::string& text, float& out) {
    float v = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::fixed);
    // The fixed format stops at an exponent, so "1e5" fails the end check; isfinite refuses "inf"
    // and "nan", which from_chars accepts.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace eng
