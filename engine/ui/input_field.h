#pragma once
// InputField: a one-line text field. A tap focuses it; while focused, text typed on the keyboard (Input's
// inputString, which SDL text input fills) is appended, Backspace removes the last character, and Enter,
// Escape or a press anywhere else ends the edit (onEndEdit). The content type filters what may be typed:
//
//   Standard       any printable text
//   IntegerNumber  digits, with one '-' only as the first character
//   DecimalNumber  digits, one '.' (a typed ',' counts as '.'), '-' only as the first character
//
// characterLimit (0: none) caps the length in characters (UTF-8 code points); extra characters are dropped.
// SetText passes the text through the same filter and limit. onValueChanged fires with the new text whenever
// it changes (typing or SetText); SetTextWithoutNotify changes it silently. Text is added at the end only
// (no caret movement).
//
// Display: the text goes to textComponent (a Text child, normally); placeholder (a graphic shown while the
// text is empty) is shown or hidden to match.
//
//     auto* field = go->AddComponent<InputField>();
//     field->textComponent = label;
//     field->contentType = InputContentType::DecimalNumber;
//     field->onValueChanged.Subscribe(this, [this](const std::string& t) { OnInputValueChanged(t); });
//     float v;
//     if (InputField::ParseFloat(field->text(), v)) ...
#include <string>

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Text;

enum class InputContentType : uint8_t { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable, public IPointerClickHandler {
public:
    InputContentType contentType = InputContentType::Standard;
    /// Longest text in characters; 0 for no limit.
    int characterLimit = 0;
    /// Shows the text.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;

    Event<const std::string&> onValueChanged;
    /// Raised with the text when an edit ends.
    Event<const std::string&> onEndEdit;

    /// Raised with true when a field takes the keyboard focus and false when the focus ends; the platform
    /// layer shows or hides the on-screen keyboard (SDL text input) with it.
    static inline Event<bool> textInputRequested;
    /// The field that has the keyboard focus, or nullptr.
    static InputField* focused();

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused() == this; }
    /// Takes the keyboard focus (when interactable); another field's edit ends first.
    void ActivateInputField();
    /// Ends the edit: onEndEdit with the text.
    void DeactivateInputField();

    /// Typed text (UTF-8) for the focused field; filtered and limited. Ignored while not focused.
    void InjectText(const std::string& utf8);
    /// Removes the last character (while focused).
    void Backspace();

    /// `text` with characters the content type refuses removed and cut to the limit.
    std::string Filter(const std::string& text) const;

    /// Reads a whole number or a decimal number written with '.' (locale independent). False, leaving `out`
    /// alone, for empty, partial ("-", "."), malformed or out-of-range text.
    static bool ParseInt(const std::string& text, int& out);
    static bool ParseFloat(const std::string& text, float& out);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    /// Appends what the filter accepts of `utf8` to `text`; returns whether anything was added.
    bool Append(std::string& text, const std::string& utf8) const;
    void Apply(std::string next, bool notify);
    void UpdateLabel();

    std::string text_;
    uint64_t activationFrame_ = 0;
    static inline Ref<InputField> focused_;
};

} // namespace eng
