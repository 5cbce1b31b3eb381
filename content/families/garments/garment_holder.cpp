/*
 * Turns one garment design into a set of in-memory files: a PNG, an atlas and a material for each
 * piece, the worn picture, and the JSON holder that refers to them. MakeHolder draws the body,
 * derives the layout from it, then encodes the pieces while filling in the holder's fields. The
 * holder is complete only after that, so the piece files wait in a separate list and are appended
 * behind it.
 */
#include "content/families/garments/garment_holder.h"

#include "content/core/item_catalogue.h"
#include "engine/render/png_codec.h"

namespace content::garments {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
// A std::string argument picks the overload above and is stored raw, so atlas text is not quoted
// as a JSON string.
std::vector<uint8_t> Bytes(const nlohmann::json& j) {
    return Bytes(j.dump(2) + "\n");
}
nlohmann::json Vec(IntVec v) {
    return nlohmann::json::array({v.x, v.y});
}

} // namespace

std::string HolderName(const GarmentKind& kind, int index, bool sample) {
    return sample ? std::string(kind.name) + std::to_string(index) : catalogue::ItemAddress(kind.type, index);
}

// The same size text goes into the page size and the region bounds, which keeps the region equal
// to the page: 200 by 300 gives "size:200,300" and "bounds:0,0,200,300".
std::string SinglePageAtlas(const std::string& pageName, int width, int height, const std::string& region) {
    const std::string size = std::to_string(width) + "," + std::to_string(height);
    return pageName + "\nsize:" + size + "\nfilter:Linear,Linear\n" + region + "\nbounds:0,0," + size + "\n";
}

HolderFiles MakeHolder(const GarmentKind& kind, int index, bool sample) {
    const Design& design = sample ? SampleDesign(kind, index) : ModelDesign(kind, index);
    HolderFiles out;
    const std::string name = HolderName(kind, index, sample);
    const std::string folder = name + "/";
    const std::string i = std::to_string(index);
    out.holderFile = name + ".json";
    // Must come before the layout, which places the sleeves clear of this image's pixels. The
    // image is also reused below for the body texture, so the body piece is drawn once here.
    out.body = PieceImage(kind, design, Piece::Body);
    out.layout = ComputeLayout(kind, design, out.body);
    const Layout& L = out.layout;

    nlohmann::json h;
    h["formatVersion"] = kHolderFormatVersion;
    h["name"] = name;
    h["itemType"] = std::string(catalogue::ItemTypeName(sample ? catalogue::GarmentSampleType(kind.k) : kind.type));
    h["itemIndex"] = index;
    // One above the index, matching the number PieceAttachment appends: index 3 is garment 4 and
    // uses "shirt4".
    h["garmentNumber"] = index + 1;
    nlohmann::json regions = nlohmann::json::object();
    std::vector<eng::Bundle::Source> pieces;

    struct PieceInfo {
        Piece piece;
        const char* prefix; // authoring piece prefix
        const char* field;  // holder field stem: "atlasMainAsset" ...
        const char* material;
        const char* texture;
        const char* regionKey;
        // Taken from the layout and not from kind.sleeved, because a design of a sleeved kind can
        // lack a sleeve.
        bool present;
    };
    const PieceInfo infos[] = {
        {Piece::Body, "Body_", "atlasMainAsset", "bodyMaterial", "bodyTexture", "body", true},
        {Piece::LeftHand, "LeftHand_", "atlasLeftHandAsset", "leftHandMaterial", "leftHandTexture", "leftHand", L.left},
        {Piece::RightHand, "RightHand_", "atlasRightHandAsset", "rightHandMaterial", "rightHandTexture", "rightHand",
         L.right},
    };
    for (const PieceInfo& pi : infos) {
        if (!pi.present) {
            // A missing sleeve keeps its three fields as null, but gets no files and no entry in
            // "regions".
            h[pi.field] = nullptr, h[pi.material] = nullptr, h[pi.texture] = nullptr;
            continue;
        }
        const std::string stem = std::string(pi.prefix) + i;
        // Has no folder prefix because the atlas and the material lie inside the folder and refer
        // to the texture from there. The holder lies one level up, so its own fields add the
        // folder.
        const std::string texture = "TextureFile/" + stem + ".png";
        const std::string region = PieceRegion(kind, pi.piece, index, sample);
        const eng::Image image = pi.piece == Piece::Body ? out.body : PieceImage(kind, design, pi.piece);
        pieces.push_back({folder + texture, eng::EncodePng(image)});
        pieces.push_back(
            {folder + stem + "_Atlas.atlas", Bytes(SinglePageAtlas(texture, image.width(), image.height(), region))});
        pieces.push_back(
            {folder + stem + "_Material.json",
             Bytes(nlohmann::json{
                 {"formatVersion", kHolderFormatVersion}, {"shader", "Sprites/Default"}, {"mainTexture", texture}})});
        h[pi.field] = folder + stem + "_Atlas.atlas";
        h[pi.material] = folder + stem + "_Material.json";
        h[pi.texture] = folder + texture;
        regions[pi.regionKey] = region;
    }
    out.worn = WornImage(kind, design, L);
    pieces.push_back({folder + "TextureFile/Base_" + i + ".png", eng::EncodePng(out.worn)});
    h["baseTexture"] = folder + "TextureFile/Base_" + i + ".png";
    h["bodyOffset"] = Vec(L.bodyOffset);
    h["leftHandOffset"] = Vec(L.leftOffset);
    h["rightHandOffset"] = Vec(L.rightOffset);
    // The cast to double makes the whole-pixel values appear as floats in the JSON, for example
    // 12.0 and not 12.
    h["leftHandOffset_Spread"] = nlohmann::json::array({double(L.leftSpread.x), double(L.leftSpread.y)});
    h["rightHandOffset_Spread"] = nlohmann::json::array({double(L.rightSpread.x), double(L.rightSpread.y)});
    h["leftHandRotateAngle"] = L.leftAngle;
    h["rightHandRotateAngle"] = L.rightAngle;
    h["borderSizeDelta"] = Vec(L.border);
    h["regions"] = regions;

    // The skeleton's slots and the attachments the clothes loader points them at for this garment.
    nlohmann::json attachments = nlohmann::json::array();
    // Kinds with one body slot have a null second entry, which is skipped; shirts fill both
    // "shirt" and "shirt2" with the same attachment.
    for (const char* slot : kind.bodySlots)
        if (slot)
            attachments.push_back(
                {{"slot", slot}, {"attachment", PieceAttachment(kind, Piece::Body, index, sample)}, {"piece", "body"}});
    // Both sleeve slots are listed for every garment of a sleeved kind. Without that sleeve the
    // slot names "clothes/nothing" with a null piece, so the entry is still there for the loader
    // to apply.
    if (kind.sleeved) {
        attachments.push_back({{"slot", kind.leftSlot},
                               {"attachment", L.left ? PieceAttachment(kind, Piece::LeftHand, index, sample)
                                                     : std::string("clothes/nothing")},
                               {"piece", L.left ? nlohmann::json("leftHand") : nlohmann::json(nullptr)}});
        attachments.push_back({{"slot", kind.rightSlot},
                               {"attachment", L.right ? PieceAttachment(kind, Piece::RightHand, index, sample)
                                                      : std::string("clothes/nothing")},
                               {"piece", L.right ? nlohmann::json("rightHand") : nlohmann::json(nullptr)}});
    }
    h["attachments"] = attachments;

    out.holder = h;
    out.files.push_back({out.holderFile, Bytes(h)});
    // The pieces are moved to avoid copying the encoded images; the list is not used afterwards.
    for (auto& p : pieces)
        out.files.push_back(std::move(p));
    return out;
}

} // namespace content::garments
