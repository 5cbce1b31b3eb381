// The tuck and proportion tables, the shirt moved between its two slots with the clipping mask, and the
// proportion bones.
#include "game/character/tuck_and_fit.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"
#include "game/character/garment_slot_lists.h"

namespace game {
namespace {

/// Leg placing by bottom garment for an outfit without its own proportion entry (the loader's
/// ScaleBoneSettingDefault); any other bottom puts both legs at 1.
struct DefaultLegs {
    ResourceItemType bottom;
    int index;
    float left, right;
};
// The Girl_Skirt row with index -1 matches the bottom OutfitCache starts with, before anything is
// remembered.
constexpr DefaultLegs kScaleBoneSettingDefault[] = {
    {ResourceItemType::Boy_Trouser, 0, -0.4843885f, 0.4861729f},
    {ResourceItemType::Boy_Trouser, 5, -0.4843885f, 0.4861729f},
    {ResourceItemType::Boy_Trouser, 7, -0.4f, 0.43f},
    {ResourceItemType::Girl_Skirt, -1, -0.3615495f, 0.3935509f},
    {ResourceItemType::Girl_Trouser, -1, -0.3615495f, 0.3935509f},
    {ResourceItemType::Girl_Trouser, 2, -0.3615495f, 0.3935509f},
    {ResourceItemType::Girl_Trouser, 22, -0.3615495f, 0.3935509f},
};

// Default shirts are left out on purpose: ShowTuck gives them a fixed attachment in a branch of
// their own.
bool IsShirtType(ResourceItemType type) {
    return type == ResourceItemType::Boy_Shirt || type == ResourceItemType::Girl_Shirt ||
           type == ResourceItemType::Boy_Shirt_Sample || type == ResourceItemType::Girl_Shirt_Sample;
}

// A slot counts as empty both with no attachment and with the kNothing attachment, which is what
// ShowTuck puts into the slot it clears.
bool ShowsNothing(const eng::Slot& slot) {
    return !slot.attachment() || slot.attachment()->name == GarmentSlotLists::kNothing;
}

/// A proportion field: exactly "1" is 1, anything else a decimal number with "." as the decimal point.
bool ParseValue(std::string_view field, float& out) {
    if (field == "1") {
        out = 1;
        return true;
    }
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, out);
    // The whole field must be used up, so "0.5x" fails, though out already holds 0.5 by then.
    // Callers must not rely on out after a failure.
    return ec == std::errc() && ptr == end;
}

// Gives at least one part, so parts[0] exists even for empty text; "a_" gives "a" and "". The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

// Replaces both lookups completely. Entries read "key_value", with the key as OutfitCache::Key
// writes it: "1,0,27,2_True" marks that outfit as tucked. Keys hold only digits, commas and minus
// signs, so splitting at "_" cannot cut one. When a key occurs twice, the later entry wins.
void TuckAndFit::UseTables(DataScaleCivil tables) {
    dataScaleCivil_ = std::move(tables);
    dicCivil_.clear();
    dicScaleBone_.clear();
    for (const std::string& entry : dataScaleCivil_.dataCivil) {
        const auto parts = Split(entry, '_');
        dicCivil_[std::string(parts[0])] = parts.size() > 1 && parts[1] == "True";
    }
    for (const std::string& entry : dataScaleCivil_.dataScaleBone) {
        const auto parts = Split(entry, '_');
        // Kept as text; ProportionsFor parses it when the outfit is looked up, so a bad entry is
        // reported then and not here.
        dicScaleBone_[std::string(parts[0])] = parts.size() > 1 ? std::string(parts[1]) : std::string();
    }
}

// An outfit missing from the table counts as not tucked.
bool TuckAndFit::TuckedFor(const std::string& outfitKey) const {
    auto it = dicCivil_.find(outfitKey);
    return it != dicCivil_.end() && it->second;
}

// The outfit's own entry comes first, then the default for its bottom. Of the entry's fields only
// 0, 2 and 4 are read: "1,0,-0.4,0,0.43" gives shirt 1, left -0.4 and right 0.43.
TuckAndFit::Proportions TuckAndFit::ProportionsFor(const std::string& outfitKey,
                                                   const RememberedGarment& bottom) const {
    Proportions p;
    if (auto it = dicScaleBone_.find(outfitKey); it != dicScaleBone_.end()) {
        const auto fields = Split(it->second, ',');
        if (fields.size() >= 5 && ParseValue(fields[0], p.shirt) && ParseValue(fields[2], p.left) &&
            ParseValue(fields[4], p.right))
            return p;
        eng::Log::Warning("clothes: proportion entry %s is not five fields of numbers and flags; using the defaults",
                          it->first.c_str());
    }
    // A failed entry may have filled some values before the bad field, for example the shirt's, so
    // everything starts afresh before the defaults apply.
    p = Proportions{};
    // Kind and index must both match: Boy_Trouser 7 gives -0.4 and 0.43, while Boy_Trouser 6
    // matches no row and keeps the starting values.
    for (const DefaultLegs& legs : kScaleBoneSettingDefault)
        if (legs.bottom == bottom.type && legs.index == bottom.index) {
            p.left = legs.left;
            p.right = legs.right;
        }
    return p;
}

// The shirt lives in one of two slots: "shirt" when tucked, "shirt2" when not. The other slot is
// emptied and the used one filled according to how the top was remembered: a catalogue model keeps
// its attachment, a garment with a prefix is attached by name and re-pointed at its template's
// atlas, and a default shirt gets its fixed attachment.
void TuckAndFit::ShowTuck(eng::Skeleton& s, bool tucked, const RememberedGarment& top,
                          const SkeletonAtlasAssetHolder* topTemplate) {
    const char* used = tucked ? "shirt" : "shirt2";
    const char* other = tucked ? "shirt2" : "shirt";
    const bool shirt = IsShirtType(top.type);
    const std::string& prefix = top.prefixes[0];
    if (shirt && prefix.empty()) {
        // A catalogue-model shirt is put into both slots and keeps what it wears; after an earlier press
        // emptied the used slot, it takes the garment back from the other slot before that one is emptied.
        eng::Slot* u = s.FindSlot(used);
        eng::Slot* o = s.FindSlot(other);
        if (u && o && ShowsNothing(*u) && !ShowsNothing(*o)) u->SetAttachment(o->attachment());
    }
    // Without this the shirt would show in both slots. It must follow the take-back above, which
    // reads this slot.
    s.SetAttachment(other, GarmentSlotLists::kNothing);
    if (shirt && !prefix.empty()) {
        // Attachment numbers run one ahead of garment indexes: index 0 asks for number 1.
        const std::string name = GarmentSlotLists::Numbered(prefix, top.index + 1);
        if (s.SetAttachment(used, name)) {
            // The attachment is set before it is re-pointed, since Repoint works on the slot.
            // Without a template the rig's own attachment stays visible and a warning is logged.
            if (topTemplate && topTemplate->atlasMainAsset)
                GarmentSlotLists::Repoint(*s.FindSlot(used), *topTemplate->atlasMainAsset, name);
            else
                eng::Log::Warning("clothes: no template of %s for the shirt in %s",
                                  ResourceItemTypeName(top.type).data(), used);
        }
    } else if (top.type == ResourceItemType::Boy_Shirt_Default || top.type == ResourceItemType::Girl_Shirt_Default) {
        s.SetAttachment(used, "shirt0");
    }
    // The mask follows the tuck whatever the top is, so an untucked outfit also clears a mask left
    // from before.
    s.SetAttachment("mask_shirt", tucked ? "mask_pant" : "nothing");
}

// Stores indexes into one skeleton's bones, so it has to run again when the skeleton changes.
// Resetting to -1 first means a null skeleton leaves no old index behind.
void TuckAndFit::FindBones(const eng::Skeleton* skeleton) {
    shirtBoneIndex_ = leftPantBoneIndex_ = rightPantBoneIndex_ = -1;
    if (!skeleton) return;
    shirtBoneIndex_ = skeleton->data().FindBone("ao");
    leftPantBoneIndex_ = skeleton->data().FindBone("L_day");
    rightPantBoneIndex_ = skeleton->data().FindBone("R_day");
}

eng::Bone* TuckAndFit::BoneOf(eng::Skeleton* skeleton, ScaleBoneEnum which) const {
    int index = -1;
    switch (which) {
    case ScaleBoneEnum::ShirtBone:
        index = shirtBoneIndex_;
        break;
    case ScaleBoneEnum::LeftPantBone:
        index = leftPantBoneIndex_;
        break;
    case ScaleBoneEnum::RightPantBone:
        index = rightPantBoneIndex_;
        break;
    default:
        break;
    }
    // The range check covers a bone that was not found and an index too large for the skeleton
    // passed in. The pointer returned refers into that skeleton's own bone list.
    if (!skeleton || index < 0 || size_t(index) >= skeleton->bones().size()) return nullptr;
    return &skeleton->bones()[size_t(index)];
}

// The shirt bone must exist even when a leg is being set; without it nothing changes and the
// result is false. A leg value is written only with force, yet the result is true either way.
bool TuckAndFit::SetBone(eng::Skeleton* skeleton, ScaleBoneEnum which, float value, bool force) const {
    eng::Bone* shirt = BoneOf(skeleton, ScaleBoneEnum::ShirtBone);
    if (!shirt) return false;
    if (which == ScaleBoneEnum::ShirtBone) {
        // Both axes take the same value, so the shirt keeps its shape as it grows or shrinks.
        shirt->scaleX = value;
        shirt->scaleY = value;
    } else if (eng::Bone* leg = BoneOf(skeleton, which); leg && force) {
        // A leg is moved along y, not scaled, which is why its values can be negative, such as
        // -0.4 for the left leg.
        leg->y = value;
    }
    return true;
}

} // namespace game
