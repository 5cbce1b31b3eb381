#pragma once
// ConfirmDeleteWardRobeItem: the wardrobe's question before one of the player's garments is deleted. It grows
// in over 0.5 s showing the garment's icon in a 300-unit box (the longer side 300, proportions kept); its
// accept button logs "ConfirmDeleteItem", plays the button sound and shrinks the card away over 0.35 s, and
// only when it has closed does the scene delete the garment. The close button (the popup base's) shrinks it
// away too but deletes nothing.
//
//     popup->scene = wardrobe;  popup->itemImage = icon;  popup->confirmButton = accept;
//     popup->Show(entry->ToolTexture);
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/ui/popups/quill_ui_popup.h"

namespace eng {
class Button;
class RawImage;
class Texture;
} // namespace eng

namespace game {

class WardRobeSceneScript;

class ConfirmDeleteWardRobeItem : public Quill_UIPopup {
public:
    static constexpr float kIconBox = 300;
    static constexpr float kShowTime = 0.5f;
    static constexpr float kHideTime = 0.35f;

    eng::Ref<WardRobeSceneScript> scene;
    eng::Ref<eng::RawImage> itemImage;
    eng::Ref<eng::Button> confirmButton;

    /// The box an icon of `iconSize` is shown in: its longer side `boxSide`, proportions kept.
    static eng::Vec2 FitInBox(eng::Vec2 iconSize, float boxSide);
    void SetItemImage(const std::shared_ptr<eng::Texture>& icon);
    /// Activates the popup and grows the card from nothing to full size.
    void Show(const std::shared_ptr<eng::Texture>& icon);
    /// The accept button: the card shrinks away, then the scene deletes the garment.
    void OnClickConfirm();
    bool isShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool deleteWhenHidden_ = false;
    eng::EventToken confirmToken_ = 0;
    eng::EventToken hideToken_ = 0;
};

} // namespace game
