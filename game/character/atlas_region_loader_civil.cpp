// The tuck state and proportions of the outfit: the tables keyed by the outfit cache, the shirt moved
// between "shirt" (tucked, cut along the bottom's waistband by the clipping mask) and "shirt2" (worn
// outside), the shirt bone's scale and the legs' placing.
#include "game/character/atlas_region_loader.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"

namespace game {
namespace {

// Attachment put into whichever shirt slot is not worn; ShowsNothing treats it the same as an
// empty slot.
constexpr const char* kNothing = "clothes/nothing";

// The default shirt types are left out on purpose of this test: SetCivil gives them the fixed
// attachment "shirt0" in a branch of its own.
bool IsShirtType(ResourceItemType type) {
    return type == ResourceItemType::Boy_Shirt || type == ResourceItemType::Girl_Shirt ||
           type == ResourceItemType::Boy_Shirt_Sample || type == ResourceItemType::Girl_Shirt_Sample;
}

bool ShowsNothing(const eng::Slot& slot) {
    return !slot.attachment() || slot.attachment()->name == kNothing;
}

/// A proportion field: exactly "1" is 1, anything else a decimal number with "." as the decimal point.
bool ParseValue(std::string_view field, float& out) {
    if (field == "1") {
        out = 1;
        return true;
    }
    const char* end = field.data() + field.size();
    // from_chars ignores the locale, so "0.85" parses the same on every device. Trailing text such
    // as "0.9x" stops ptr short of end and fails, but out has then already been written; an empty
    // field fails too.
    auto [ptr, ec] = std::from_chars(field.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The result has at least one part, so callers may read parts[0] unchecked: "" gives one empty
// part and "a,,b" gives three. The parts are views into text and must not outlive it.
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

// Both tables are rebuilt from empty. The outfit key contains commas, so "_" separates it from the
// value: "4,0,7,2_True" stores true under "4,0,7,2". With duplicate keys the last entry wins.
void AtlasRegionLoader::LoadTables() {
    dicCivil.clear();
    dicScaleBone.clear();
    for (const std::string& entry : dataScaleCivil.dataCivil) {
        const auto parts = Split(entry, '_');
        // Only the exact text "True" tucks the shirt; a missing or different value counts as
        // false.
        dicCivil[std::string(parts[0])] = parts.size() > 1 && parts[1] == "True";
    }
    for (const std::string& entry : dataScaleCivil.dataScaleBone) {
        const auto parts = Split(entry, '_');
        // The value stays raw text here; AutoSetScale splits and parses it when the outfit is
        // looked up.
        dicScaleBone[std::string(parts[0])] = parts.size() > 1 ? std::string(parts[1]) : std::string();
    }
}

// The form must match the keys in the data text exactly: top type, shirt index, bottom type,
// bottom index, joined by commas without spaces. Types 4 and 7 with indices 0 and 2 give
// "4,0,7,2".
std::string AtlasRegionLoader::OutfitKey() const {
    std::string key = std::to_string(int(cacheTopType));
    key += ',';
    key += std::to_string(cacheShirtIndex);
    key += ',';
    key += std::to_string(int(cacheBottomType));
    key += ',';
    key += std::to_string(cacheSkirtPantIndex);
    return key;
}

// An outfit missing from the table is worn outside. This sets the state and notifies but touches
// no slot; SetCivil does that.
void AtlasRegionLoader::AutoSetCivilState() {
    auto it = dicCivil.find(OutfitKey());
    SetCivilState(it != dicCivil.end() && it->second);
}

void AtlasRegionLoader::SetCivilState(bool value) {
    // Stored before the event, so handlers that read isCivil see the new value. The event fires
    // even when the value is unchanged.
    isCivil = value;
    OnChangeCivilState.Invoke(value);
}

void AtlasRegionLoader::SetCivil(bool IsCivil) {
    // State and event come before the skeleton check, so they take effect even when no model is
    // loaded.
    SetCivilState(IsCivil);
    eng::Skeleton* s = skeleton();
    if (!s) return;
    const char* used = IsCivil ? "shirt" : "shirt2";
    const char* other = IsCivil ? "shirt2" : "shirt";
    const bool shirt = IsShirtType(cacheTopType);
    if (shirt && cacheRegionBodyName.empty()) {
        // A catalogue-model shirt is put into both slots and keeps what it wears; after an earlier press
        // emptied the used slot, it takes the garment back from the other slot before that one is emptied.
        eng::Slot* u = s->FindSlot(used);
        eng::Slot* o = s->FindSlot(other);
        if (u && o && ShowsNothing(*u) && !ShowsNothing(*o)) u->SetAttachment(o->attachment());
    }
    // Only the unused slot is emptied here; for a top that is neither a shirt nor a default shirt,
    // the used slot keeps its content.
    s->SetAttachment(other, kNothing);
    if (shirt && !cacheRegionBodyName.empty()) {
        // The index counts from 0 and the attachment names from 1, so index 0 selects the name
        // ending in "1".
        const std::string name = cacheRegionBodyName + std::to_string(cacheShirtIndex + 1);
        // RepointSlot below dereferences the slot found by name, which relies on this call having
        // succeeded.
        if (s->SetAttachment(used, name)) {
            Holder holder = HolderOf(cacheTopType);
            if (holder && holder->atlasMainAsset)
                RepointSlot(*s->FindSlot(used), *holder->atlasMainAsset, name);
            else
                eng::Log::Warning("clothes: no template of %s for the shirt in %s",
                                  ResourceItemTypeName(cacheTopType).data(), used);
        }
    } else if (cacheTopType == ResourceItemType::Boy_Shirt_Default ||
               cacheTopType == ResourceItemType::Girl_Shirt_Default) {
        s->SetAttachment(used, "shirt0");
    }
    // Runs for every top type, so the mask follows the tuck state even when no shirt was placed.
    s->SetAttachment("mask_shirt", IsCivil ? "mask_pant" : "nothing");
}

void AtlasRegionLoader::AutoSetScale() {
    float shirt = 1, left = 1, right = 1;
    bool fromEntry = false;
    if (auto it = dicScaleBone.find(OutfitKey()); it != dicScaleBone.end()) {
        const auto fields = Split(it->second, ',');
        // Fields 0, 2 and 4 hold the shirt, left and right values; 1 and 3 are not read.
        // "0.9,True,0.5,False,0.6" gives 0.9, 0.5 and 0.6.
        if (fields.size() >= 5 && ParseValue(fields[0], shirt) && ParseValue(fields[2], left) &&
            ParseValue(fields[4], right))
            fromEntry = true;
        else
            eng::Log::Warning(
                "clothes: proportion entry %s is not five fields of numbers and flags; using the defaults",
                it->first.c_str());
    }
    if (!fromEntry) {
        // A failed entry may already have overwritten shirt, so it is reset; left and right are
        // reassigned below, from the bottom's default pair or 1.
        shirt = 1;
        auto it = ScaleBoneSettingDefault.find({cacheBottomType, cacheSkirtPantIndex});
        left = it != ScaleBoneSettingDefault.end() ? it->second.first : 1.0f;
        right = it != ScaleBoneSettingDefault.end() ? it->second.second : 1.0f;
    }
    SetBoneScaleRatio(shirt, true, ScaleBoneEnum::ShirtBone, false);
    SetBoneScaleRatio(left, true, ScaleBoneEnum::LeftPantBone, false);
    SetBoneScaleRatio(right, true, ScaleBoneEnum::RightPantBone, false);
}

void AtlasRegionLoader::SetBoneScaleRatio(float ScaleRatio, bool IsForce, ScaleBoneEnum BoneName,
                                          bool ForceFromCustomPopup) {
    eng::Bone* shirt = shirtBone();
    // Without a shirt bone nothing happens for the legs either, and no event is sent.
    if (!shirt) return;
    switch (BoneName) {
    case ScaleBoneEnum::ShirtBone:
        shirt->scaleX = ScaleRatio;
        shirt->scaleY = ScaleRatio;
        break;
    case ScaleBoneEnum::LeftPantBone:
    case ScaleBoneEnum::RightPantBone:
        // For a leg the ratio is written to the bone's y position, not its scale, and only when
        // IsForce is set. The event below is sent even if the leg was not moved.
        if (IsForce)
            if (eng::Bone* leg = BoneName == ScaleBoneEnum::LeftPantBone ? leftPantBone() : rightPantBone())
                leg->y = ScaleRatio;
        break;
    default:
        break;
    }
    if (!ForceFromCustomPopup && !OnScaleAction.Empty()) OnScaleAction.Invoke(ScaleRatio, BoneName);
}

} // namespace game
