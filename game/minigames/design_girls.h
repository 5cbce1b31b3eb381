#pragma once
// The two girls of the design mini-game, one component on each: DesginModel, the girl whose outfit is to be
// copied, and DesginCharacter, the girl the player dresses. SetSkinIndex(n) gives the girl skin "girl<n>" and
// puts every slot back to that skin's setup pose; OnCheckAnswer moves her into the result panel, the model
// on the right and the player's girl on the left.
//
//     model->SetSkinIndex(characterIndex + 1);
//     model->OnCheckAnswer(resultHolder);
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class SkeletonGraphic;
class Transform;
} // namespace eng

namespace game {

class DesignGameManager;

class DesignGirl : public eng::Behaviour {
public:
    /// Rig units -> canvas units in the result panel.
    static constexpr float kResultScale = 52;

    eng::Ref<DesignGameManager> designGameManager;
    eng::Ref<eng::SkeletonGraphic> skeletonAnimation;

    void SetSkinIndex(int n);
    /// Moves the girl under `holder` (the result panel's first child) at her place there.
    void OnCheckAnswer(eng::Transform* holder);

protected:
    explicit DesignGirl(eng::Vec2 resultPlace) : resultPlace_(resultPlace) {}

private:
    eng::Vec2 resultPlace_;
};

class DesginModel : public DesignGirl {
public:
    DesginModel() : DesignGirl({375, -350}) {}
};

class DesginCharacter : public DesignGirl {
public:
    DesginCharacter() : DesignGirl({-375, -350}) {}
};

} // namespace game
