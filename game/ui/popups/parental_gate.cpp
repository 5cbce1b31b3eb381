/*
 * Puts a multiplication question between a request and its action. Guard hands the action to the
 * registered gate, which stores it, draws a question and shows the panel; the keys edit a string
 * of digits, and OK compares it with the product. OK and close both end in Finish, which clears
 * the state, hides the panel and then runs the action if the answer was right.
 */
#include "game/ui/popups/parental_gate.h"

#include <array>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/sound_controller.h"
#include "game/ui/touch_controller.h"

namespace game {
namespace {

constexpr std::array<const char*, 21> kWords = {
    "zero",     "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",
};

/// While the gate shows, a workshop behind it must not start a stroke.
void BlockWorkshopTouches(bool blocked) {
    if (TouchController::instance) TouchController::instance->IsBlockedByOtherTouch = blocked;
}

} // namespace

// True means that the question was shown; the action runs later or not at all.
bool ParentalGate::Guard(std::function<void()> action) {
    if (!instance) {
        eng::Log::Warning("Parental gate: none in this run; an outside link or share was refused");
        return false;
    }
    instance->Ask(std::move(action));
    return true;
}

std::string ParentalGate::NumberWord(int n) {
    if (n >= 0 && n < int(kWords.size())) return kWords[size_t(n)];
    return std::to_string(n);
}

std::string ParentalGate::QuestionFor(int a, int b) {
    return "What is " + NumberWord(a) + " times " + NumberWord(b) + "?";
}

void ParentalGate::Awake() {
    if (!instance) instance = eng::Ref<ParentalGate>(this);
    Bind();
}

void ParentalGate::OnDestroy() {
    // A gate that was not the registered one leaves the handle alone.
    if (instance == this) instance.Reset();
}

void ParentalGate::Bind() {
    if (bound_) return;
    bound_ = true;
    for (int digit = 0; digit < int(digitButtons.size()); ++digit)
        if (digitButtons[size_t(digit)])
            digitButtons[size_t(digit)]->onClick.Subscribe(this, [this, digit] { TypeDigit(digit); });
    if (deleteButton) deleteButton->onClick.Subscribe(this, [this] { DeleteDigit(); });
    if (okButton) okButton->onClick.Subscribe(this, [this] { Submit(); });
    if (closeButton) closeButton->onClick.Subscribe(this, [this] { Close(); });
}

bool ParentalGate::isOpen() const {
    return gameObject()->activeSelf();
}

void ParentalGate::NewQuestion() {
    // A question other than the last one (as an unordered pair), so no tap sequence works twice running.
    int a = 0, b = 0;
    // After 7 and 6, both 7, 6 and 6, 7 are drawn again. Before the first question a_ and b_ are
    // 0, outside the factor range, so the first draw stands.
    do {
        a = eng::Random::Int(kMinFactor, kMaxFactor);
        b = eng::Random::Int(kMinFactor, kMaxFactor);
    } while ((a == a_ && b == b_) || (a == b_ && b == a_));
    a_ = a;
    b_ = b;
    question_ = QuestionFor(a_, b_);
    if (questionText) questionText->SetText(question_);
}

void ParentalGate::Ask(std::function<void()> onPassed) {
    Bind();
    // An action still waiting from an earlier Ask is dropped here without running.
    onPassed_ = std::move(onPassed);
    typed_.clear();
    ShowTyped();
    NewQuestion();
    BlockWorkshopTouches(true);
    gameObject()->SetActive(true);
    gameObject()->transform()->SetAsLastSibling();
    if (popupTransform) {
        eng::Tweens::Kill(popupTransform.get());
        popupTransform->SetLocalScale({0, 0, 1});
        eng::Tweens::Scale(popupTransform.get(), 1.0f, kShowTime).SetEase(eng::Ease::OutBack);
    }
    SoundController::Play(TypeSound::open_popup);
    OnOpenGate.Invoke();
}

void ParentalGate::ShowTyped() {
    if (answerText) answerText->SetText(typed_.empty() ? std::string("?") : typed_);
}

void ParentalGate::TypeDigit(int digit) {
    if (!isOpen() || digit < 0 || digit > 9 || int(typed_.size()) >= kMaxDigits) return;
    SoundController::Play(TypeSound::button);
    typed_.push_back(char('0' + digit));
    ShowTyped();
}

void ParentalGate::DeleteDigit() {
    if (!isOpen() || typed_.empty()) return;
    SoundController::Play(TypeSound::button);
    typed_.pop_back();
    ShowTyped();
}

void ParentalGate::Submit() {
    if (!isOpen()) return;
    // An empty entry counts as wrong, and testing for it first keeps std::stoi from throwing.
    // TypeDigit stops at three digits, so the number is at most 999; "042" reads as 42.
    Finish(!typed_.empty() && std::stoi(typed_) == a_ * b_);
}

void ParentalGate::Close() {
    if (!isOpen()) return;
    Finish(false);
}

void ParentalGate::Finish(bool passed) {
    // Taken out first, so the member is already empty if a listener or the action calls Ask again.
    std::function<void()> action = std::exchange(onPassed_, nullptr);
    typed_.clear();
    ShowTyped();
    SoundController::Play(TypeSound::close_popup);
    if (popupTransform) eng::Tweens::Kill(popupTransform.get(), true);
    gameObject()->SetActive(false);
    BlockWorkshopTouches(false);
    OnCloseGate.Invoke();
    // Runs last because the action may open the gate anew; hiding the panel after it would undo
    // that.
    if (passed && action) action();
}

} // namespace game
