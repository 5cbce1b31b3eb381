#pragma once
// GarmentProgressRecorder: keeps the data file of the garment being made (GarmentProgress) true to the garment
// canvas it sits on. After each frame in which the canvas changed (a material set or taken off, a piece
// accepted or undone, a decoration placed, moved, scaled, turned, flipped or deleted) and no finger is down
// (a drag is written when it ends), it writes the canvas's state; a blank garment has no file. A finished
// save removes the file; a failed one keeps it.
//
// Which item a picture on the canvas came from is learnt from the item lists' picks
// (SceneScriptWithItemList::OnItemPicked), so the scenes that place things need not tell it.
//
// Going on with a garment: the home scene calls ResumeWith, which dresses the child in the garment model and
// opens the pattern scene; the new canvas's recorder then rebuilds what was placed, in order, loading each
// item's picture by its address. A picture that cannot be loaded (a remote item while offline) shows the
// network error once and its piece is left out.
//
//     canvas->gameObject()->AddComponent<GarmentProgressRecorder>();     // ClothesMask does this itself
//     GarmentProgressRecorder::ResumeWith(garment);                        // the home card's yes
#include <map>
#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/workshop/garment_progress.h"

namespace eng {
class Scene;
class Sprite;
enum class LoadSceneMode;
} // namespace eng

namespace game {

struct InventoryItemData;

class GarmentProgressRecorder : public eng::Behaviour {
public:
    /// The garment the next canvas rebuilds (set by ResumeWith).
    static inline std::optional<GarmentProgress> pendingResume;

    /// Dresses the child as the garment says and opens the pattern scene, whose canvas rebuilds it. False
    /// (the error popup shown by the clothes loader) when the garment model cannot be put on.
    static void ResumeWith(const GarmentProgress& garment);

    /// The canvas's state now (as it would be written).
    GarmentProgress Snapshot() const;
    /// A rebuild is under way.
    bool restoring() const { return restoring_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct KnownPicture {
        std::weak_ptr<eng::Sprite> sprite;
        GarmentItem item;
    };
    GarmentItem ItemOf(const std::shared_ptr<eng::Sprite>& sprite) const;
    void Learn(const std::shared_ptr<eng::Sprite>& sprite, GarmentItem item);
    void OnSaved();
    eng::Routine Rebuild(GarmentProgress garment);

    std::map<const eng::Sprite*, KnownPicture> known_;
    std::optional<GarmentProgress> written_;
    bool restoring_ = false;
    /// The garment was saved: nothing more to keep until the player edits it again.
    bool finished_ = false;
    eng::EventToken pickToken_ = 0, savedToken_ = 0, sceneToken_ = 0;
};

} // namespace game
