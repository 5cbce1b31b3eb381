/*
 * Keeps the saved garment in step with the canvas on the same object, and fills a new canvas from
 * a saved garment. LateUpdate compares a Snapshot of the canvas with written_ and passes only a
 * difference on to the file. In the other direction ResumeWith leaves the garment in
 * pendingResume, a recorder's Start takes it from there, and Rebuild loads the pictures and places
 * them. The canvas holds sprites, not items, so a sprite must go through Learn before Snapshot can
 * name its item. restoring_ and finished_ hold writing back while the canvas is half built or
 * already saved.
 */
#include "game/workshop/garment_progress_recorder.h"

#include <algorithm>

#include "engine/assets/asset_system.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_image.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/items/resource_item_data.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/decorate_scene_parts.h"

namespace game {
namespace {

/// The catalogue entry of the garment model the child wears for this garment.
std::shared_ptr<InventoryItemData> GarmentEntry(const GarmentProgress& garment) {
    // The lookup goes by the model's position in the child's list, and the catalogue index is
    // taken from the record found, not from garmentItemIndex. A null result makes ResumeWith open
    // the scene without changing clothes.
    auto catalogue = ResourceItemData::ForCharacter(garment.child);
    const ResourceItemProperty* record =
        catalogue ? catalogue->GetItem(garment.garmentKind, garment.garmentIndex) : nullptr;
    if (!record) return nullptr;
    auto entry = std::make_shared<InventoryItemData>();
    entry->ItemName = record->itemName;
    entry->ItemIndex = record->itemIndex;
    entry->ItemIndexForCharacter = garment.garmentIndex;
    entry->ItemType = garment.garmentKind;
    entry->CachedState = CacheStateEnum::HasCache;
    return entry;
}

void OpenPatternScene() {
    if (GameManager::instance)
        GameManager::instance->ShowLoadingScene(NameScene::PatternScene);
    else
        eng::SceneManager::LoadSceneAsync("PatternScene");
}

/// A placed piece as the pattern scene places it: a tiled picture clipped by `mask`.
eng::UIImage* PlacePiece(ClothesMask& canvas, const GarmentPiece& piece, const std::shared_ptr<eng::Sprite>& sprite) {
    // Any layer other than Texture goes into the pattern container, matching Snapshot, which tells
    // the layer from the parent alone.
    eng::Transform* parent =
        piece.layer == ClothesMaskType::Texture ? canvas.textureContainer.get() : canvas.patternContainer.get();
    if (!parent) return nullptr;
    eng::GameObject* go =
        eng::GameObject::CreateUI("Pattern_" + std::to_string(canvas.patternImageList.size()), parent);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetSprite(sprite);
    image->SetType(eng::UIImage::Type::Tiled);
    image->SetMaterial(piece.sleeves ? canvas.maskMaterial_Hand : canvas.maskMaterial_Body);
    image->SetRaycastTarget(false);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetSizeDelta(piece.size);
    rt->SetAnchoredPosition(piece.position);
    rt->SetLocalRotation(piece.rotation);
    go->transform()->SetLocalScale({piece.zoom, piece.zoom, 1});
    // The image list and the data list grow together, so the same index describes the same piece
    // in both. The data keeps the width rounded to a whole number.
    canvas.patternImageList.push_back(image);
    canvas.patternDataList.push_back({sprite, piece.rotation, piece.position, int(std::nearbyint(piece.size.x))});
    return image;
}

} // namespace

// The child and the garment are selected first, because the catalogue, the scene and later
// Snapshots go by that shared selection.
void GarmentProgressRecorder::ResumeWith(const GarmentProgress& garment) {
    if (GameDataState* state = GameDataState::instance) {
        state->characterType = garment.child;
        state->SelectedCharacterIndex = garment.look;
    }
    GameDataState::SelectGarment(garment.garmentKind, garment.garmentIndex);
    // Set before any path that opens the scene, since the new canvas's recorder looks for it in
    // Start.
    pendingResume = garment;
    CharScripts* characters = CharScripts::instance;
    std::shared_ptr<InventoryItemData> entry = GarmentEntry(garment);
    // Without characters or a catalogue entry there is nothing to dress, and the scene opens at
    // once with the garment still pending. Otherwise the first callback below opens it, and the
    // second drops the pending garment so that a later canvas is not filled with it.
    if (!characters || !entry) return OpenPatternScene();
    characters->CreateCharacter();
    // The canvas is made from the template of the garment model the child wears.
    characters->ChangeClothes_ByIndex(
        entry, {}, false, [](std::shared_ptr<InventoryItemData>) { OpenPatternScene(); }, true,
        [](std::shared_ptr<InventoryItemData>) { pendingResume.reset(); });
}

void GarmentProgressRecorder::Awake() {
    pickToken_ = SceneScriptWithItemList::OnItemPicked.Subscribe(
        this, [this](const InventoryItemData& item, const std::shared_ptr<eng::Sprite>& sprite) {
            // Picks without a picture or with a negative index are ignored, as they could not be
            // loaded again by address.
            if (sprite && item.ItemIndex >= 0) Learn(sprite, {item.ItemType, item.ItemIndex});
        });
    sceneToken_ = eng::SceneManager::sceneLoaded.Subscribe(this, [this](eng::Scene& scene, eng::LoadSceneMode) {
        // Opening either editing scene ends the pause that OnSaved began, so further changes are
        // recorded again.
        if (scene.name() == "PatternScene" || scene.name() == "DecorateScene") finished_ = false;
    });
}

void GarmentProgressRecorder::Start() {
    ClothesMask* canvas = GetComponent<ClothesMask>();
    if (canvas) savedToken_ = canvas->OnSaveClothesSuccess.Subscribe(this, [this] { OnSaved(); });
    // Nothing is written for the garment as it starts (a blank garment has no file).
    written_ = Snapshot();
    if (pendingResume) {
        // Copied out and cleared before the routine starts, so one request fills one canvas only.
        GarmentProgress garment = *pendingResume;
        pendingResume.reset();
        StartRoutine(Rebuild(std::move(garment)));
    }
}

// The pick and scene events are static and outlive this object, and their lambdas hold a plain
// this.
void GarmentProgressRecorder::OnDestroy() {
    SceneScriptWithItemList::OnItemPicked.Unsubscribe(pickToken_);
    eng::SceneManager::sceneLoaded.Unsubscribe(sceneToken_);
    if (ClothesMask* canvas = GetComponent<ClothesMask>()) canvas->OnSaveClothesSuccess.Unsubscribe(savedToken_);
}

void GarmentProgressRecorder::Learn(const std::shared_ptr<eng::Sprite>& sprite, GarmentItem item) {
    // Entries of freed sprites are dropped at each new one, which keeps the map from growing over
    // a long session. The map itself does not keep a picture alive.
    std::erase_if(known_, [](const auto& entry) { return entry.second.sprite.expired(); });
    known_[sprite.get()] = {sprite, item};
}

GarmentItem GarmentProgressRecorder::ItemOf(const std::shared_ptr<eng::Sprite>& sprite) const {
    auto it = sprite ? known_.find(sprite.get()) : known_.end();
    // A new sprite can get the address of a freed one. The old entry's lock() then gives null,
    // which differs from the sprite asked for, so the item is reported as unknown instead of as
    // the wrong one.
    if (it == known_.end() || it->second.sprite.lock() != sprite) return {};
    return it->second.item;
}

// Reads everything from the shared selection and the live canvas and changes nothing, so it can
// run on any frame. Without a canvas the result holds just the child and the garment model.
GarmentProgress GarmentProgressRecorder::Snapshot() const {
    GarmentProgress g;
    if (const GameDataState* state = GameDataState::instance) {
        g.child = state->characterType;
        g.look = state->SelectedCharacterIndex;
    }
    g.garmentKind = GameDataState::currentSelectedClothesItemType;
    // A negative selection is raised to 0, the lowest garment index Read is told to accept.
    g.garmentIndex = std::max(0, GameDataState::currentSelectedClothesItemIndex);
    if (auto catalogue = ResourceItemData::ForCharacter(g.child))
        if (const ResourceItemProperty* record = catalogue->GetItem(g.garmentKind, g.garmentIndex))
            g.garmentItemIndex = record->itemIndex;
    const ClothesMask* canvas = GetComponent<ClothesMask>();
    if (!canvas) return g;
    // A fully transparent material image counts as no cloth chosen. The body image alone is read;
    // Rebuild puts the same cloth on the sleeves.
    if (const eng::UIImage* material = canvas->materialImage_Body.get(); material && material->color().a > 0)
        if (GarmentItem item = ItemOf(material->sprite()); item.type != ResourceItemType::None) g.material = item;
    // A garment with sleeves adds two images per placing, so the list position divided by this
    // gives the placing: images 0 and 1 belong to placing 0, images 4 and 5 to placing 2. A
    // garment without sleeves has one image per placing.
    const size_t copies = canvas->clothesHasHand ? 2 : 1;
    for (size_t i = 0; i < canvas->patternImageList.size(); ++i) {
        const eng::UIImage* image = canvas->patternImageList[i].get();
        // A skipped image still uses up its position in the list, so the pieces after it keep
        // their placing numbers.
        if (!image) continue;
        const eng::RectTransform* rt = image->rectTransform();
        GarmentPiece piece;
        piece.item = ItemOf(image->sprite());
        piece.layer = image->transform()->parent() == canvas->textureContainer.get() ? ClothesMaskType::Texture
                                                                                     : ClothesMaskType::Pattern;
        piece.sleeves = canvas->clothesHasHand && image->material() == canvas->maskMaterial_Hand;
        piece.position = rt->anchoredPosition();
        piece.size = rt->sizeDelta();
        piece.rotation = image->transform()->localRotation();
        // One number is enough for the zoom, because PlacePiece scales x and y alike.
        piece.zoom = image->transform()->localScale().x;
        piece.placing = int(i / copies);
        g.pieces.push_back(piece);
    }
    g.placings = canvas->undoList;
    eng::Transform* container = canvas->decorateContainer.get();
    for (int i = 0; container && i < container->childCount(); ++i) {
        eng::GameObject* go = container->GetChild(i)->gameObject();
        const DecorateItemCAF* item = go->GetComponent<DecorateItemCAF>();
        // An object waiting to be destroyed can still be among the children, and a decoration just
        // removed must not be saved again.
        if (!item || go->isDestroyPending()) continue;
        const eng::Vec3 scale = go->transform()->localScale();
        g.decorations.push_back({{item->itemType, item->itemIndex},
                                 go->rectTransform()->anchoredPosition(),
                                 {scale.x, scale.y},
                                 go->transform()->localRotation()});
    }
    return g;
}

void GarmentProgressRecorder::LateUpdate() {
    const ClothesMask* canvas = GetComponent<ClothesMask>();
    // Only the recorder of the current canvas may write, since all of them share one file. Nothing
    // is written during a rebuild, after a successful save or while the canvas is saving.
    if (!canvas || ClothesMask::instance != canvas || restoring_ || finished_ || canvas->saving()) return;
    // A drag is written once the finger is lifted.
    if (eng::Input::GetPointer()) return;
    GarmentProgress now = Snapshot();
    // The comparison is exact, floats included, so the smallest move counts as a change, while an
    // untouched canvas causes no write.
    if (written_ && now == *written_) return;
    // Undoing everything removes the file, so no empty garment is left to go on with.
    if (now.Blank())
        GarmentProgress::Remove();
    else
        now.Save();
    // Marks the state as handed over, not as already on disk, so the same state is not sent again
    // on the next frame.
    written_ = std::move(now);
}

void GarmentProgressRecorder::OnSaved() {
    const ClothesMask* canvas = GetComponent<ClothesMask>();
    if (!canvas || canvas->failedWrites() > 0) return; // the garment is not on disk: keep it in progress
    GarmentProgress::Remove();
    // Without this, the next change on the canvas would create the file again for a garment that
    // is already saved.
    finished_ = true;
    // Once finished_ is cleared by a scene load, the unchanged canvas equals this snapshot and is
    // not written again.
    written_ = Snapshot();
}

eng::Routine GarmentProgressRecorder::Rebuild(GarmentProgress garment) {
    // Until the pieces are placed the canvas may look blank and yet differ from written_, and
    // LateUpdate would then remove the very file being restored.
    restoring_ = true;
    co_await eng::NextFrame{}; // the canvas has laid out its garment and made its masks
    // Every picture first (in order), then everything is placed in one frame.
    std::map<std::string, std::shared_ptr<eng::Sprite>> pictures;
    bool failed = false;
    // Collects the material, pieces and decorations in that order. Repeats are harmless, as the
    // loop below loads each address once.
    std::vector<GarmentItem> wanted;
    if (garment.material) wanted.push_back(*garment.material);
    for (const GarmentPiece& piece : garment.pieces)
        wanted.push_back(piece.item);
    for (const GarmentDecoration& decoration : garment.decorations)
        wanted.push_back(decoration.item);
    for (const GarmentItem& item : wanted) {
        const std::string address = item.Address();
        // A failed address is in the map too, with a null picture, so it is not tried a second
        // time.
        if (pictures.count(address)) continue;
        std::shared_ptr<eng::Sprite> sprite;
        // An item Snapshot could not name has no kind or index. It is not requested, but still
        // counts as a failure below.
        if (item.type != ResourceItemType::None && item.index >= 0) {
            auto op = eng::AssetSystem::LoadAsync(address);
            co_await op;
            sprite = op->sprite();
        }
        failed |= !sprite;
        pictures[address] = sprite;
        // The rebuilt images use these sprites, so without this the next Snapshot would not know
        // their items.
        if (sprite) Learn(sprite, item);
    }
    // Looked up only now, because each load above may let frames pass. From here on there is no
    // further wait, so no frame shows a partly placed garment.
    ClothesMask* canvas = GetComponent<ClothesMask>();
    if (!canvas) co_return;
    if (failed && GameManager::instance)
        GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);

    if (garment.material)
        if (const auto& sprite = pictures[garment.material->Address()])
            for (eng::UIImage* image : {canvas->materialImage_Body.get(), canvas->materialImage_Hand.get()})
                if (image) {
                    image->SetSprite(sprite);
                    image->SetColor({1, 1, 1, 1});
                }
    // A placing is rebuilt whole or, when one of its pictures is missing, left out.
    for (size_t placing = 0; placing < garment.placings.size(); ++placing) {
        // Gathers the body and sleeve copies that carry this placing's number, in their saved
        // order. If placings 0, 1 and 2 were saved and a picture of 1 is missing, 0 and 2 are
        // placed, undoList gets two entries, and the next Snapshot numbers them 0 and 1.
        std::vector<const GarmentPiece*> copies;
        bool whole = true;
        for (const GarmentPiece& piece : garment.pieces)
            if (size_t(piece.placing) == placing) {
                copies.push_back(&piece);
                whole &= pictures[piece.item.Address()] != nullptr;
            }
        // A placing without pieces is left out as well, since an undo entry for it would have no
        // image to take back.
        if (!whole || copies.empty()) continue;
        for (const GarmentPiece* piece : copies)
            PlacePiece(*canvas, *piece, pictures[piece->item.Address()]);
        canvas->undoList.push_back(garment.placings[placing]);
    }
    for (const GarmentDecoration& d : garment.decorations) {
        const auto& sprite = pictures[d.item.Address()];
        DecorateItemCAF* item =
            sprite ? DecorateItemCAF::Create(canvas->decorateContainer.get(), sprite, d.item.type, d.item.index)
                   : nullptr;
        // Decorations stand alone, so a missing picture costs only that one decoration.
        if (!item) continue;
        item->selfRectTransform->SetAnchoredPosition(d.position);
        // The sign of x is kept, so a scale of (-0.75, 0.75) comes back flipped.
        item->transform()->SetLocalScale({d.scale.x, d.scale.y, 1});
        item->transform()->SetLocalRotation(d.rotation);
    }
    // What could not be rebuilt is no longer part of the garment: the next frame writes what is there.
    written_ = garment;
    restoring_ = false;
}

} // namespace game
