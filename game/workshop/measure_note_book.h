#pragma once
// MeasureNoteBook: the answer notebook of the measuring scene. When a count ends the scene asks the question
// (SetQuestion): the line being asked is marked and three answer buttons show the right value and two other
// values near it, all different, in a random order. A right answer writes the value into its line and hands
// back to the scene (the height next, or the end); a wrong one makes the child shake its head, and the
// player tries again, as often as it takes. A hint hand comes to the right button at once in guided mode,
// otherwise after kGuideDelay seconds.
//
//     noteBook->SetQuestion(AnswerType::weight, 17);   // e.g. 14, 17, 20
//     noteBook->SelectAnswer(1);                       // bound to answer button 1
#include <array>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

namespace game {

class MeasureSceneScript;
class PenScript;

enum class AnswerType { weight = 0, height = 1 };

class MeasureNoteBook : public eng::Behaviour {
public:
    static constexpr int kAnswerCount = 3;
    /// How far the other values may lie from the answer: answer - spread .. answer + spread - 1.
    static constexpr int kWeightSpread = 6;
    static constexpr int kHeightSpread = 20;
    /// Seconds before the hint hand comes outside guided mode.
    static constexpr float kGuideDelay = 5.0f;
    /// The hint hand's place from the right button's centre.
    static constexpr eng::Vec2 kGuideOffset{-90, 10};
    static constexpr const char* kWeightUnit = "Kg";
    static constexpr const char* kHeightUnit = "Cm";

    /// The three answer buttons, each with its text as its first child.
    std::array<eng::Ref<eng::Button>, kAnswerCount> btn_answer;
    /// The written results.
    eng::Ref<eng::Text> text_weight;
    eng::Ref<eng::Text> text_height;
    /// Markers of the line being asked: the weight line and the height line (the design's "high").
    eng::Ref<eng::GameObject> selected_weight;
    eng::Ref<eng::GameObject> selected_high;
    /// The hint hand.
    eng::Ref<eng::GameObject> guide;
    AnswerType current_Answer = AnswerType::weight;
    /// The index of the right button.
    int true_Answer = 0;
    /// The values shown on the buttons.
    std::array<int, kAnswerCount> array_Answer{};

    /// The hint hand's place from the right button's centre (scene setting).
    eng::Vec2 guideOffset = kGuideOffset;
    /// Told about right and wrong answers.
    eng::Ref<MeasureSceneScript> measureScene;
    /// Writes over a line when it is answered (may be absent).
    eng::Ref<PenScript> pen;

    /// Asks for `answer_value`: marks the line, fills and shows the buttons, schedules the hint hand.
    void SetQuestion(AnswerType type, int answer_value);
    /// The player chose button `index` (0..2).
    void SelectAnswer(int index);
    static int SpreadOf(AnswerType type) { return type == AnswerType::weight ? kWeightSpread : kHeightSpread; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowGuide();
    void HideGuide();
    static eng::Text* TextOf(eng::Button* button);

    std::array<eng::EventToken, kAnswerCount> clickTokens_{};
    eng::RoutineHandle guideLater_;
};

} // namespace game
