#pragma once
// ResumeCardScript: the home scene's card for a garment left unfinished (a crash, a kill, a closed window). It
// shows, over a dimmer that takes every other tap, the garment's picture with a big yes and a big no, so a
// child who cannot read understands it: yes goes on with the garment (the child dressed in its model, the
// pattern scene with the canvas rebuilt), no gives it up (its file is removed). Without such a file, or with
// a damaged one (moved aside), the card stays hidden.
//
//     ResumeCard card = BuildResumeCard(canvasRoot);   // hidden; its script looks for the file when it starts
#include <optional>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/workshop/garment_progress.h"

namespace eng {
class Button;
class GameObject;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class ResumeCardScript : public eng::Behaviour {
public:
    /// The card with its dimmer (shown only while there is a garment to go on with).
    eng::Ref<eng::GameObject> card;
    eng::Ref<eng::UIImage> garmentPicture;
    eng::Ref<eng::Button> yesButton, noButton;

    /// The garment offered, if any.
    const std::optional<GarmentProgress>& offered() const { return offered_; }

    void GoOn();
    void GiveUp();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<GarmentProgress> offered_;
    eng::EventToken yesToken_ = 0, noToken_ = 0;
};

struct ResumeCard {
    ResumeCardScript* script = nullptr;
    eng::GameObject* card = nullptr;
};

/// Builds the card, hidden, in front of everything else under `root`.
ResumeCard BuildResumeCard(eng::Transform* root);

} // namespace game
