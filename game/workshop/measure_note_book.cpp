/*
 * Runs one multiple-choice question at a time. SetQuestion picks the button for the right value,
 * fills the others with distinct values near it, and shows or schedules the hint hand. A click
 * reaches SelectAnswer, which compares the button's index with true_Answer. A wrong choice leaves
 * the question open; a right one writes the value into its line, hides the buttons and passes
 * control to the scene.
 */
#include "game/workshop/measure_note_book.h"

#include <string>

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/workshop/measure_scene_script.h"
#include "game/workshop/pen_script.h"

namespace game {

void MeasureNoteBook::Awake() {
    // The index is captured by value, so each callback keeps its own button number after the loop
    // ends.
    for (int i = 0; i < kAnswerCount; ++i)
        if (eng::Button* button = btn_answer[i].get())
            clickTokens_[i] = button->onClick.Subscribe(this, [this, i] { SelectAnswer(i); });
}

void MeasureNoteBook::OnDestroy() {
    for (int i = 0; i < kAnswerCount; ++i)
        if (eng::Button* button = btn_answer[i].get(); button && clickTokens_[i])
            button->onClick.Unsubscribe(clickTokens_[i]);
    clickTokens_ = {};
}

eng::Text* MeasureNoteBook::TextOf(eng::Button* button) {
    if (!button) return nullptr;
    eng::Transform* t = button->transform();
    if (t->childCount() > 0)
        if (auto* text = t->GetChild(0)->gameObject()->GetComponent<eng::Text>()) return text;
    return button->gameObject()->GetComponentInChildren<eng::Text>(true);
}

void MeasureNoteBook::SetQuestion(AnswerType type, int answer_value) {
    current_Answer = type;
    true_Answer = eng::Random::Int(0, kAnswerCount - 1);
    const int spread = SpreadOf(type);
    if (eng::GameObject* marker = selected_weight.get()) marker->SetActive(type == AnswerType::weight);
    if (eng::GameObject* marker = selected_high.get()) marker->SetActive(type == AnswerType::height);

    // The answer is checked on its own because its button may come after button i and not be in
    // array_Answer yet.
    for (int i = 0; i < kAnswerCount; ++i) {
        int value = answer_value;
        if (i != true_Answer) {
            // A value near the answer that is neither the answer nor one already on an earlier button.
            const auto taken = [&](int v) {
                if (v == answer_value) return true;
                for (int j = 0; j < i; ++j)
                    if (array_Answer[j] == v) return true;
                return false;
            };
            // Redraws until the value is free. For a weight of 17 the spread of 6 gives 11 to 22;
            // at most two of those twelve values are taken at any draw, so the loop ends.
            do
                value = eng::Random::Int(answer_value - spread, answer_value + spread - 1);
            while (taken(value));
        }
        array_Answer[i] = value;
        if (eng::Button* button = btn_answer[i].get()) {
            if (eng::Text* text = TextOf(button)) text->SetText(std::to_string(value));
            button->gameObject()->SetActive(true);
        }
    }

    // Also cancels a hint still pending from an earlier question, which would otherwise show the
    // hand too early in this one.
    HideGuide();
    const bool guided = GameDataState::instance && GameDataState::instance->IsOnTutorialMode;
    if (guided)
        ShowGuide();
    else
        guideLater_ = Invoke(kGuideDelay, [this] { ShowGuide(); });
}

void MeasureNoteBook::ShowGuide() {
    eng::GameObject* hand = guide.get();
    eng::Button* right = btn_answer[true_Answer].get();
    if (!hand) return;
    // Button and hand share a parent, so their anchored positions add directly: a button at (0,
    // -235) with offset (-90, 10) puts the hand at (-90, -225).
    if (right && hand->rectTransform() && right->gameObject()->rectTransform())
        hand->rectTransform()->SetAnchoredPosition(right->gameObject()->rectTransform()->anchoredPosition() +
                                                   guideOffset);
    hand->SetActive(true);
}

void MeasureNoteBook::HideGuide() {
    CancelInvoke(guideLater_);
    if (eng::GameObject* hand = guide.get()) hand->SetActive(false);
}

void MeasureNoteBook::SelectAnswer(int index) {
    if (index < 0 || index >= kAnswerCount) return;
    if (eng::Button* button = btn_answer[index].get()) GameLogger::LogButtonGame(button->gameObject()->name);
    MeasureSceneScript* scene = measureScene.get();
    if (index != true_Answer) {
        SoundController::Play(TypeSound::select_false);
        if (scene) scene->WrongAnswer();
        return;
    }
    SoundController::Play(TypeSound::select_true);
    HideGuide();
    const bool isWeight = current_Answer == AnswerType::weight;
    eng::Text* line = (isWeight ? text_weight : text_height).get();
    if (line) {
        line->SetText(std::to_string(array_Answer[index]) + (isWeight ? kWeightUnit : kHeightUnit));
        if (PenScript* writer = pen.get()) {
            eng::RectTransform* rect = line->gameObject()->rectTransform();
            // The list is replaced, not extended, so the pen gets just the line answered now.
            writer->textElementPositionList = {rect ? rect->anchoredPosition() : eng::Vec2{}};
            writer->Write();
        }
    }
    for (auto& answer : btn_answer)
        if (eng::Button* button = answer.get()) button->gameObject()->SetActive(false);
    if (eng::GameObject* marker = (isWeight ? selected_weight : selected_high).get()) marker->SetActive(false);
    // The scene is called last: if it asks the next question from this call, hiding the buttons
    // afterwards would undo that.
    if (!scene) return;
    if (isWeight)
        scene->NextMeasure();
    else
        scene->DoneMeasure();
}

} // namespace game
