#pragma once
// The gallery's buttons. GalleryGroupButton is a tab (the photos or the frames): a press logs its name, plays
// the button sound and asks the gallery to show its group; it shows its active picture while its group is
// the one shown. SaveImageButton, ShareImageButton and DeleteImageButton are flow buttons: an accepted press
// makes every button unusable for half a second (so a second tap cannot start a second save) and then
// saves, shares or deletes the photo shown.
//
//     auto* save = go->AddComponent<SaveImageButton>();   // a Button on the same object
//     save->gallerySceneScript = gallery;
#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_types.h"
#include "game/ui/flow_menu_button.h"

namespace eng {
class Button;
class Sprite;
class UIImage;
} // namespace eng

namespace game {

class GallerySceneScript;

class GalleryGroupButton : public eng::Behaviour {
public:
    eng::Ref<GallerySceneScript> sceneScript;
    eng::Ref<eng::Button> selfButton;
    int groupIndex = 0;
    std::shared_ptr<eng::Sprite> activeSprite, deactiveSprite;
    ResourceItemType resourceItemType = ResourceItemType::Background;
    eng::Ref<eng::UIImage> selfImage;

    void OnClick();
    void OnChooseGroup(int index);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::EventToken pickToken_ = 0;
};

/// What a photo button does once its press is accepted.
class GalleryPhotoButton : public FlowMenuButton {
public:
    /// All buttons are unusable this long after a press.
    static constexpr float kDisableTime = 0.5f;

    eng::Ref<GallerySceneScript> gallerySceneScript;

    void OnClickButton() override;

protected:
    virtual void Act(GallerySceneScript& gallery) = 0;
};

class SaveImageButton : public GalleryPhotoButton {
protected:
    void Act(GallerySceneScript& gallery) override;
};

class ShareImageButton : public GalleryPhotoButton {
protected:
    void Act(GallerySceneScript& gallery) override;
};

class DeleteImageButton : public GalleryPhotoButton {
protected:
    void Act(GallerySceneScript& gallery) override;
};

} // namespace game
