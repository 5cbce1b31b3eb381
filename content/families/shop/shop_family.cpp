// The tailor shop's art, as built-in resources:
//   builtin/Scenes/Shop/<Piece>.png          walls, floors, furniture, decorations, bubbles, request icons
//   builtin/Scenes/Shop/layout.json          where the pieces go in both interiors, colliders, door, keepers
//   builtin/CharacterPrefab/Tailor.json, .atlas, .png and Cashier.json, .atlas, .png   the keeper rigs
// and the mock previews. docs/CONTENT.md ("Shop and measuring art") describes the files.
#include "content/core/atlas_packer.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/shop/shop_art.h"

namespace content::shop {

namespace {

void Generate(ContentWriter& out) {
    std::vector<Piece> pieces = DrawRooms();
    for (auto* more : {&DrawFurniture, &DrawRequests})
        for (Piece& p : more())
            pieces.push_back(std::move(p));
    for (const Piece& p : pieces)
        out.WriteBuiltinPng(p.path + ".png", p.image);
    const std::vector<Interior> interiors = Interiors();
    out.WriteBuiltinJson("Scenes/Shop/layout.json", LayoutJson(pieces, interiors));

    const KeeperRig tailor = MakeKeeper(true), cashier = MakeKeeper(false);
    for (const KeeperRig* k : {&tailor, &cashier}) {
        AtlasPacker packer;
        for (const KeeperPicture& p : k->pictures)
            packer.Add(p.name, p.image);
        packer.Pack(k->rig.name());
        const std::string path = "CharacterPrefab/" + k->rig.name();
        out.WriteBuiltinText(path + ".json", k->rig.ToText());
        packer.Write(out, path);
    }
    WriteShopPreviews(out, pieces, interiors, tailor, cashier);
}

TAILOR_FAMILY("shop", Generate);

} // namespace

} // namespace content::shop
