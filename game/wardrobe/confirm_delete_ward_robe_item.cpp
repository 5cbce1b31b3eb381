/*
 * Splits a confirmed deletion into two moments: the accept click records the decision in
 * deleteWhenHidden_ and starts the closing animation, and the OnHidePopup handler acts on it. A
 * close without that flag passes through the same handler and changes nothing. Show clears the
 * flag for each new question.
 */
#include "game/wardrobe/confirm_delete_ward_robe_item.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/wardrobe/ward_robe_scene_script.h"

namespace game {

eng::Vec2 ConfirmDeleteWardRobeItem::FitInBox(eng::Vec2 iconSize, float boxSide) {
    const float longer = std::max(iconSize.x, iconSize.y);
    // An icon without size would divide by zero, so it gets the full square. Otherwise 200 x 100
    // in a box of 300 is scaled by 300 / 200 to 300 x 150; small icons are enlarged as well.
    if (longer <= 0) return {boxSide, boxSide};
    return iconSize * (boxSide / longer);
}

void ConfirmDeleteWardRobeItem::Awake() {
    isScale = true;
    if (eng::Button* accept = confirmButton.get())
        confirmToken_ = accept->onClick.Subscribe(this, [this] { OnClickConfirm(); });
    hideToken_ = OnHidePopup.Subscribe(this, [this] {
        if (!deleteWhenHidden_) return;
        // Cleared before the call, so one confirmation deletes one garment, even if the popup is
        // shown or hidden again from within DeleteItem.
        deleteWhenHidden_ = false;
        if (WardRobeSceneScript* wardrobe = scene.get()) wardrobe->DeleteItem();
    });
}

void ConfirmDeleteWardRobeItem::OnDestroy() {
    Quill_UIPopup::OnDestroy();
    if (eng::Button* accept = confirmButton.get()) accept->onClick.Unsubscribe(confirmToken_);
    OnHidePopup.Unsubscribe(hideToken_);
}

void ConfirmDeleteWardRobeItem::SetItemImage(const std::shared_ptr<eng::Texture>& icon) {
    eng::RawImage* image = itemImage.get();
    if (!image) return;
    image->SetTexture(icon);
    // No texture counts as size zero, which FitInBox turns into the full square.
    const eng::Vec2 size = icon ? eng::Vec2{float(icon->width()), float(icon->height())} : eng::Vec2{};
    image->rectTransform()->SetSizeDelta(FitInBox(size, kIconBox));
}

bool ConfirmDeleteWardRobeItem::isShown() const {
    return gameObject()->activeSelf();
}

void ConfirmDeleteWardRobeItem::Show(const std::shared_ptr<eng::Texture>& icon) {
    // A confirmation left over from an earlier showing must not delete the garment now being asked
    // about.
    deleteWhenHidden_ = false;
    gameObject()->SetActive(true);
    SetItemImage(icon);
    if (eng::Transform* card = popupTransform.get()) card->SetLocalScale({0, 0, 1});
    ScaleOut(1, kShowTime);
}

void ConfirmDeleteWardRobeItem::OnClickConfirm() {
    if (deleteWhenHidden_) return; // already closing
    GameLogger::LogButtonGame("ConfirmDeleteItem");
    SoundController::Play(TypeSound::button);
    deleteWhenHidden_ = true;
    ScaleIn(0, kHideTime);
}

} // namespace game
