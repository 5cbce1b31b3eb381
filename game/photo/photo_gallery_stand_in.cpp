/*
 * Builds a hidden overlay with a fixed grid of picture slots and fills them from the stored small
 * photos. BuildPhotoGalleryStandIn creates the slots once and hands them to the component, whose
 * Refresh runs when the overlay is enabled and then at intervals from Update. Refresh compares the
 * current file names with those last shown and reloads the pictures only when they differ. The
 * close button just deactivates the overlay, so the same objects serve the next opening.
 */
#include "game/photo/photo_gallery_stand_in.h"

#include <string>
#include <vector>

#include "engine/render/png_codec.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/photo/photo_store.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr int kShown = 6;
constexpr int kColumns = 3;
constexpr eng::Vec2 kPanelSize{1080, 760};
constexpr eng::Vec2 kPhotoSize{PhotoStore::kSmallWidth * 1.2f, PhotoStore::kSmallHeight * 1.2f};
constexpr eng::Vec2 kPhotoStep{330, 250};
constexpr float kPhotosTop = 150;
/// How often (frames) the open overlay looks for photos written since.
constexpr int kRefreshFrames = 10;

/// Shows the newest small photos in its picture slots.
class PhotoGalleryStandIn : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::RawImage>> slots;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override {
        if (++frames_ % kRefreshFrames == 0) Refresh();
    }

private:
    void Refresh() {
        std::vector<std::string> names = PhotoStore::ListSmallNewestFirst();
        // Cutting the list to the slot count first keeps the comparison below to what can be seen:
        // with six slots, a change in the seventh name causes no reload.
        if (names.size() > slots.size()) names.resize(slots.size());
        // Without this test, the open overlay would decode every shown PNG again each tenth frame.
        if (names == shown_) return;
        shown_ = names;
        for (size_t i = 0; i < slots.size(); ++i) {
            eng::RawImage* slot = slots[i].get();
            if (!slot) continue;
            eng::Image picture;
            // The index test comes first, so names[i] is not read past the end when there are
            // fewer photos than slots. Such slots, like those whose file fails to load, lose their
            // texture and are hidden.
            const bool ok =
                i < names.size() && eng::LoadPng(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, names[i]), picture);
            slot->SetTexture(ok ? eng::Texture::FromImage(picture) : nullptr);
            slot->gameObject()->SetActive(ok);
            if (ok) slot->gameObject()->name = "GalleryPhoto_" + names[i];
        }
    }
    std::vector<std::string> shown_;
    int frames_ = 0;
};

} // namespace

eng::GameObject* BuildPhotoGalleryStandIn(eng::Transform* canvas) {
    eng::GameObject* overlay = eng::GameObject::CreateUI("Gallery", canvas);
    overlay->rectTransform()->StretchToParent();
    auto* shade = overlay->AddComponent<eng::UIImage>();
    shade->SetColor({0.2f, 0.12f, 0.1f, 0.55f}); // takes the taps meant for the studio below
    eng::UIImage* panel = widgets::AddImage(overlay->transform(), "GalleryPanel", "Scenes/WardRobe/ConfirmPanel", {},
                                            kPanelSize, widgets::kCream);
    widgets::AddLabel(panel->transform(), "GalleryTitle", "Gallery", {0, kPanelSize.y * 0.5f - 70}, {600, 90}, 64);
    auto* standIn = overlay->AddComponent<PhotoGalleryStandIn>();
    for (int i = 0; i < kShown; ++i) {
        eng::GameObject* go = eng::GameObject::CreateUI("GalleryPhoto", panel->transform());
        // Columns are centred on the panel: i = 0, 1, 2 give x = -330, 0, 330. The integer
        // division below picks the row, so i = 3 to 5 drop from y 150 to -100.
        const float x = (float(i % kColumns) - float(kColumns - 1) * 0.5f) * kPhotoStep.x;
        go->rectTransform()->SetAnchoredPosition({x, kPhotosTop - float(i / kColumns) * kPhotoStep.y});
        go->rectTransform()->SetSizeDelta(kPhotoSize);
        auto* image = go->AddComponent<eng::RawImage>();
        image->SetRaycastTarget(false);
        standIn->slots.emplace_back(image);
        // Slots must start hidden, because with no photos the name list equals the initially empty
        // shown_ and Refresh returns before touching them.
        go->SetActive(false);
    }
    eng::UIImage* close = widgets::AddImage(panel->transform(), "Back", "UI/Icons/Close",
                                            {kPanelSize.x * 0.5f - 40, kPanelSize.y * 0.5f - 40}, {130, 130});
    close->SetRaycastTarget(true);
    // The handler looks the overlay up through a Ref on each click and does nothing if it no
    // longer resolves.
    eng::Ref<eng::GameObject> ref(overlay);
    close->gameObject()->AddComponent<eng::Button>()->onClick.Subscribe(standIn, [ref] {
        if (eng::GameObject* go = ref.get()) go->SetActive(false);
    });
    overlay->SetActive(false);
    return overlay;
}

} // namespace game
