#pragma once
// GarmentProgress: the garment being made, as the data file "GarmentInProgress" keeps it, so that a crash,
// a kill or a closed window loses nothing: the child, the garment kind and model, the cloth material, every
// placed colour, texture or pattern piece in placing order (its item, layer, whether it is the sleeves' copy,
// position, size, rotation and zoom, and the placing it belongs to, for undo), and every decoration in
// order (its item, position, scale with its flip, rotation). GarmentProgressRecorder writes it after each
// change on the canvas; the home scene offers to go on with it.
//
//     if (std::optional<GarmentProgress> garment = GarmentProgress::Load()) Offer(*garment);  // damaged: moved aside
//     garment.Save();                 // atomically, in the background
//     GarmentProgress::Remove();      // saved, or a new garment started
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/core/item_kinds.h"
#include "game/workshop/clothes_mask.h"

namespace game {

/// An item of the catalogue: its kind and catalogue index (its picture's address is "<kind>_<index>").
struct GarmentItem {
    ResourceItemType type = ResourceItemType::None;
    int index = -1;
    std::string Address() const;
    bool operator==(const GarmentItem&) const = default;
};

struct GarmentPiece {
    GarmentItem item;
    ClothesMaskType layer = ClothesMaskType::Texture;
    /// The copy clipped to the sleeves (garments with sleeves place two copies per placing).
    bool sleeves = false;
    eng::Vec2 position{}, size{};
    float rotation = 0;
    float zoom = 1;
    /// Which placing (undo step) it belongs to, counted from 0.
    int placing = 0;
    bool operator==(const GarmentPiece&) const = default;
};

struct GarmentDecoration {
    GarmentItem item;
    eng::Vec2 position{};
    /// x negative when flipped.
    eng::Vec2 scale{0.75f, 0.75f};
    float rotation = 0;
    bool operator==(const GarmentDecoration&) const = default;
};

struct GarmentProgress {
    CharacterType child = CharacterType::babyGirl;
    int look = 0;
    ResourceItemType garmentKind = ResourceItemType::None;
    /// The garment model's position in the child's list of the kind, and its catalogue index.
    int garmentIndex = -1;
    int garmentItemIndex = -1;
    std::optional<GarmentItem> material;
    std::vector<GarmentPiece> pieces;
    /// The layer of each placing, in order (the canvas's undo list).
    std::vector<ClothesMaskType> placings;
    std::vector<GarmentDecoration> decorations;

    bool operator==(const GarmentProgress&) const = default;
    /// Nothing put on the garment yet.
    bool Blank() const { return !material && pieces.empty() && decorations.empty(); }

    std::string ToJson() const;
    /// nullopt (one warning with the place) for any text not in the form ToJson writes.
    static std::optional<GarmentProgress> FromJson(std::string_view text);

    /// The garment in the data file; nullopt without one. A damaged file is moved aside and ignored.
    static std::optional<GarmentProgress> Load();
    /// Writes the data file (atomically, in the background).
    void Save() const;
    /// Removes the data file (after the writes asked for so far).
    static void Remove();
};

} // namespace game
