#pragma once
// ChooseCharSceneScript: the choose-character scene, where the player picks the child to dress. Two portrait
// cards (ChooseCharacterButton), the girl's and the boy's, each with a swap button for its three looks. When
// the scene starts it plays the choosing music, hides the loading screen and runs the scene's guided first
// visit (the cards take part in it: usable at the step ChooseCharacter; the girl's card shows a pointing
// hand). A pick plays "select_character" and the picked portrait's jump; halfway through the jump the scene
// changes through the boy card's flow settings, whichever child was picked. One pick per visit.
//
// The layout is in choose_char_scene_builder.cpp (BuildChooseCharScene).
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Scene;
class SkeletonGraphic;
} // namespace eng

namespace game {

class ChooseCharacterButton;

class ChooseCharSceneScript : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "ChooseCharScene";

    /// The scene's script while its scene is loaded.
    static inline ChooseCharSceneScript* instance = nullptr;

    /// True once a child has been picked; later picks are ignored.
    bool doneSelected = false;
    eng::Ref<ChooseCharacterButton> btn_boy;
    eng::Ref<ChooseCharacterButton> btn_girl;
    /// The portraits that play the pick animation.
    eng::Ref<eng::SkeletonGraphic> boy_anim;
    eng::Ref<eng::SkeletonGraphic> girl_anim;

    /// The boy / girl was picked: "select_character", the look's jump on the portrait, then ChangeScene
    /// halfway through it.
    void SetBoyAnim();
    void SetGirlAnim();
    /// Leaves the scene through btn_boy's flow settings (its target scene).
    void ChangeScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayPick(ChooseCharacterButton* button, eng::SkeletonGraphic* portrait);
    eng::RoutineHandle changeScene_;
};

/// Builds the choose-character scene (registered as "ChooseCharScene").
void BuildChooseCharScene(eng::Scene& scene);

} // namespace game
