#pragma once
// ChooseCharacterButton: one portrait card of the choose-character scene, a flow button for the girl or for
// the boy. The card shows one of the child's three looks on a UI skeleton (characterAnim, skin "girl1".."girl3"
// or "boy1".."boy3"); its swap button cycles the look. Tapping the card picks that child: the choice goes to
// GameDataState, the character controller creates the model, both swap buttons go away, the cheer plays and
// the flow button's click runs, whose OnClickAction subscribers (the scene's SetGirlAnim / SetBoyAnim) play the
// portrait's jump and change scene halfway through it. Only the first pick of a visit counts.
//
//     auto* card = go->AddComponent<ChooseCharacterButton>();   // with a Button and its image on `go`
//     card->characterType = CharacterType::babyBoy;
//     card->characterIndex = 1;
//     card->characterAnim = portrait;          // a SkeletonGraphic of the boy's rig
//     card->swapCharacterButton = swap;        // a Button beside the card
//
// The hub's disable-all leaves the cards as they are (the pick disables every other flow button while the
// portrait still plays); the end of guided mode hides the card's pointing hand.
#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/items/item_types.h"
#include "game/ui/flow_menu_button.h"

namespace eng {
class Button;
class GameObject;
class SkeletonGraphic;
class UIImage;
} // namespace eng

namespace game {

class ChooseCharSceneScript;

class ChooseCharacterButton : public FlowMenuButton {
public:
    /// How many looks each child has.
    static constexpr int kLookCount = 3;

    eng::Ref<ChooseCharSceneScript> chooseCharSceneScript;
    CharacterType characterType = CharacterType::babyGirl;
    /// The look shown, 0 to kLookCount - 1.
    int characterIndex = 0;
    eng::Ref<eng::Button> swapCharacterButton;
    eng::Ref<eng::SkeletonGraphic> characterAnim;
    /// The pointing hand of the first visit, or none.
    eng::Ref<eng::GameObject> tutorialHand;
    /// The card's backdrop, tinted in the colours of the look shown (cardTints, one per look).
    eng::Ref<eng::UIImage> cardImage;
    std::array<eng::Color, kLookCount> cardTints{eng::Color::White(), eng::Color::White(), eng::Color::White()};

    /// The swap button's click: the next look ("SwapCharacter" logged, the button sound).
    void SwapCharacter();
    /// The card's click: picks this child once per visit, then runs the flow button's click.
    void OnClickButton() override;
    /// Does nothing: the cards stay as they are when the hub disables every button.
    void OnDisableAllButton() override {}
    /// Hides the pointing hand, then ends guided mode for the card as every flow button does.
    void OnEnableAllToolType() override;

    /// The skin of a look: "girl1".."girl3" or "boy1".."boy3" (index + 1).
    static std::string SkinName(CharacterType type, int index);
    /// The portrait's resting animation of a look (loops while the card waits).
    static std::string IdleAnimationName(CharacterType type, int index);
    /// The portrait's animation when the look is picked (played once).
    static std::string PickAnimationName(CharacterType type, int index);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Puts the portrait in the look of characterIndex and starts its resting animation.
    void ShowLook();
    eng::EventToken swapToken_ = 0;
};

} // namespace game
