#pragma once
// The player's garments on disk, as the garment canvas writes them below the data folder: per garment kind K
// an icon "SaveIcons/K/I_Icon_T.png" and its pieces "SaveClothes/K/I_Body_T.png", "I_LeftHand_T.png" and
// "I_RightHand_T.png" (I the catalogue garment it was made from, T the time stamp). The wardrobe lists the
// icons newest first, reads pieces and icons as textures and deletes a garment's four files.
//
//     auto icons = WardrobeFiles::IconFiles(ResourceItemType::Boy_Shirt);   // newest first
//     auto names = WardrobeFiles::NamesOf(icons[0].filename().string());    // I and the piece file names
//     auto body = WardrobeFiles::ReadTexture(WardrobeFiles::PiecePath(kind, names->body));
//
// Every file is the child's work and may be damaged: a file that cannot be read or decoded gives no texture
// and one log line, never an exception, and nothing is deleted except by DeleteGarment.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/item_kinds.h"

namespace eng {
class Texture;
} // namespace eng

namespace game {

class WardrobeFiles {
public:
    /// A garment's names taken from its icon's file name.
    struct Names {
        int garmentIndex = 0;  ///< I, the catalogue garment the player's garment was made from
        std::string indexText; ///< I as written in the name (the cell's label)
        std::string body, leftHand, rightHand;
    };

    /// "<data folder>/SaveClothes/K" and "<data folder>/SaveIcons/K".
    static std::filesystem::path ClothesFolder(ResourceItemType kind);
    static std::filesystem::path IconFolder(ResourceItemType kind);
    static std::filesystem::path PiecePath(ResourceItemType kind, const std::string& pieceName);

    /// The icon files of a kind, newest first (by file time, then by name); none, and no icon folder read,
    /// when the kind has no clothes folder.
    static std::vector<std::filesystem::path> IconFiles(ResourceItemType kind);
    /// I and the piece names from an icon's name "I_Icon_T.png"; none for a name of another form.
    static std::optional<Names> NamesOf(const std::string& iconName);
    /// The PNG at `path` as an RGBA texture; none (one log line) when it is missing, empty, damaged or no PNG.
    static std::shared_ptr<eng::Texture> ReadTexture(const std::filesystem::path& path);
    /// Deletes the icon and its three pieces (a missing piece is no error); false when the icon remains.
    static bool DeleteGarment(ResourceItemType kind, const std::filesystem::path& icon);
};

} // namespace game
