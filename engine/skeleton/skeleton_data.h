#pragma once
// SkeletonData: the shared, read-only description of a rig as loaded from a skeleton file (skeleton_json.h):
// bones with their setup pose and how they inherit their parent's transform, slots (draw order, colours,
// blend mode, setup attachment), skins (attachments per slot and name), events and animations. Any number of
// Skeleton instances (skeleton.h) are made from one SkeletonData, which must outlive them (they hold it by
// shared_ptr).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/attachment.h"

namespace eng {

class Animation;

namespace skeleton_detail {
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T> using NameMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
} // namespace skeleton_detail

/// How a bone takes its parent's world transform.
enum class Inherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

/// A slot's blend mode. Multiply and screen have no GL blend of their own here and draw as normal.
enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct BoneData {
    int index = 0;
    std::string name;
    /// -1 for the root.
    int parent = -1;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
    /// Only active when the skin lists it (kept; every bone is updated).
    bool skinRequired = false;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    Color color = Color::White();
    /// The second colour of two-colour tinting ("dark"); hasDarkColor says whether the file set one.
    Color darkColor = Color::Black();
    bool hasDarkColor = false;
    /// The setup pose's attachment ("" for none).
    std::string attachmentName;
    SlotBlend blend = SlotBlend::Normal;
};

struct SkeletonEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1, balance = 0;
};

/// Attachments by slot and name. The skeleton looks a name up in its skin first, then in the default skin.
class Skin {
public:
    explicit Skin(std::string skinName, int slotCount) : name(std::move(skinName)), slots_(size_t(slotCount)) {}

    void SetAttachment(int slot, const std::string& attachmentName, std::shared_ptr<Attachment> attachment);
    /// nullptr when the skin has no such attachment.
    const std::shared_ptr<Attachment>* Find(int slot, std::string_view attachmentName) const;
    /// Every (name, attachment) of one slot.
    const skeleton_detail::NameMap<std::shared_ptr<Attachment>>& AttachmentsOf(int slot) const {
        return slots_[size_t(slot)];
    }
    int slotCount() const { return int(slots_.size()); }

    std::string name;
    /// Bones that exist only while this skin is on (kept as data).
    std::vector<int> bones;

private:
    std::vector<skeleton_detail::NameMap<std::shared_ptr<Attachment>>> slots_;
};

class SkeletonData {
public:
    SkeletonData();
    ~SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::string name;
    std::string hash, version;
    float x = 0, y = 0, width = 0, height = 0, fps = 30;
    /// The scale the file was loaded at (lengths and positions are multiplied by it).
    float scale = 1;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<SkeletonEventData> events;
    std::vector<std::unique_ptr<Animation>> animations;
    /// The atlases its attachments were cut from (kept alive with the data).
    std::vector<std::shared_ptr<const Atlas>> atlases;

    /// -1 / nullptr when there is none of that name.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    const SkeletonEventData* FindEvent(std::string_view eventName) const;
    /// The animation's duration in seconds, or 0 when there is none of that name.
    float AnimationDuration(std::string_view animationName) const;

    /// Builds the name look-ups (the loader calls it once everything is in place).
    void Index();

private:
    skeleton_detail::NameMap<int> boneIndex_, slotIndex_, skinIndex_, animationIndex_, eventIndex_;
};

} // namespace eng
