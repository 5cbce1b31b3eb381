// The catalogue family: the master catalogue and the per-child-kind catalogues (ResourceItemData) as JSON
// among the built-in resources. Records of every listed kind are here now; the pictures of the kinds other
// than garments come with their own families.
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"

namespace content::catalogue {
namespace {

constexpr int kCatalogueFormatVersion = 1;

nlohmann::json File(const ItemData& data, const char* characterType) {
    nlohmann::json json = ToJson(data);
    json["formatVersion"] = kCatalogueFormatVersion;
    json["characterType"] = characterType ? nlohmann::json(characterType) : nlohmann::json(nullptr);
    return json;
}

void WriteCatalogues(ContentWriter& out) {
    const ItemData master = MasterCatalogue();
    out.WriteBuiltinJson("Catalogue/ResourceItemData.json", File(master, nullptr));
    for (CharacterType c : {CharacterType::babyGirl, CharacterType::babyBoy}) {
        const std::string name(CharacterTypeName(c));
        out.WriteBuiltinJson("Catalogue/ResourceItemData_" + name + ".json", File(SetDataRef(master, c), name.c_str()));
    }
}

TAILOR_FAMILY("catalogue", WriteCatalogues);

} // namespace
} // namespace content::catalogue
