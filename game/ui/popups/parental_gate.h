#pragma once
// ParentalGate: the grown-up question that stands before everything that leaves the game (a web page, a
// store page, the share facility). It shows a multiplication in words ("What is seven times six?") and a
// number pad; the right answer closes the gate and runs the guarded action, a wrong answer just closes it.
// Every opening asks a new question, so a child cannot learn one tap sequence. While it shows, the
// workshop's touch tracker is paused, as under the confirm popup.
//
//     ParentalGate::Guard([url] { eng::PlatformServices::Current().OpenUrl(url); });
//
// One gate per run, on the persistent canvas (BuildParentalGate in popup_builders.h, which registers it as
// `instance`; a gate made otherwise registers itself when it wakes). Guard without a gate refuses: the action does not
// run and one warning is logged.
#include <array>
#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
class Text;
class Transform;
} // namespace eng

namespace game {

class ParentalGate : public eng::Behaviour {
public:
    /// Factors of the question are drawn from this range (answers 6 to 81: always worth thinking about).
    static constexpr int kMinFactor = 2;
    static constexpr int kMaxFactor = 9;
    /// Digits the answer box takes.
    static constexpr int kMaxDigits = 3;
    /// The panel's grow-in time.
    static constexpr float kShowTime = 0.25f;

    /// The gate of this run (a handle: it reads as null once the gate is destroyed, even if it never woke).
    static inline eng::Ref<ParentalGate> instance;

    eng::Ref<eng::Transform> popupTransform;
    eng::Ref<eng::Text> questionText;
    eng::Ref<eng::Text> answerText;
    std::array<eng::Ref<eng::Button>, 10> digitButtons{};
    eng::Ref<eng::Button> deleteButton;
    eng::Ref<eng::Button> okButton;
    eng::Ref<eng::Button> closeButton;

    /// Raised when the gate opens, and when it closes (passed or not).
    eng::Event<> OnOpenGate;
    eng::Event<> OnCloseGate;

    /// Runs `action` after a grown-up answers the gate's question; refuses (false, one warning) when there
    /// is no gate.
    static bool Guard(std::function<void()> action);

    /// Opens the gate with a new question; `onPassed` runs once if the answer is right. Asking again while
    /// open replaces the question and the action.
    void Ask(std::function<void()> onPassed);
    /// The number pad: a digit typed, the last digit removed, the answer given.
    void TypeDigit(int digit);
    void DeleteDigit();
    void Submit();
    /// Closes without running the action.
    void Close();

    bool isOpen() const;
    const std::string& question() const { return question_; }
    const std::string& typed() const { return typed_; }
    int firstFactor() const { return a_; }
    int secondFactor() const { return b_; }

    /// "What is seven times six?"
    static std::string QuestionFor(int a, int b);
    /// The English word of 0..20 ("seven"); the digits for other numbers.
    static std::string NumberWord(int n);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void NewQuestion();
    void ShowTyped();
    void Finish(bool passed);

    std::function<void()> onPassed_;
    std::string question_;
    std::string typed_;
    int a_ = 0;
    int b_ = 0;
    bool bound_ = false;
};

} // namespace game
