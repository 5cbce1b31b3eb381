/*
 * Resolves names in a loaded rig to list positions or objects, and stores and finds a skin's
 * attachments per slot. Index() turns the public lists into name-to-position maps, and the Find
 * methods read only those maps, then use the position to reach the list. Until Index() has run,
 * every name lookup misses. Run it again after adding, removing, reordering or renaming entries,
 * because the maps don't follow the lists.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/skeleton/animation.h"

namespace eng {

void Skin::SetAttachment(int slot, const std::string& attachmentName, std::shared_ptr<Attachment> attachment) {
    if (slot < 0 || slot >= int(slots_.size())) return;
    // A repeated name in the same slot replaces the earlier attachment.
    slots_[size_t(slot)].insert_or_assign(attachmentName, std::move(attachment));
}

// The result points into the slot's map, so it lasts only as long as that entry does.
const std::shared_ptr<Attachment>* Skin::Find(int slot, std::string_view attachmentName) const {
    if (slot < 0 || slot >= int(slots_.size())) return nullptr;
    const auto& map = slots_[size_t(slot)];
    auto it = map.find(attachmentName);
    return it == map.end() ? nullptr : &it->second;
}

// Defined here, where Animation is a complete type, because destroying the unique_ptr<Animation>
// list needs it.
SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

namespace {
template <class Map> int Lookup(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}
// try_emplace keeps the first entry of a repeated name: with names a, b, a, looking up "a" gives
// 0, not 2.
template <class List, class Map> void IndexNames(const List& list, Map& map) {
    map.clear();
    for (size_t i = 0; i < list.size(); ++i)
        map.try_emplace(list[i].name, int(i));
}
} // namespace

int SkeletonData::FindBone(std::string_view n) const {
    return Lookup(boneIndex_, n);
}
int SkeletonData::FindSlot(std::string_view n) const {
    return Lookup(slotIndex_, n);
}

const Skin* SkeletonData::FindSkin(std::string_view n) const {
    int i = Lookup(skinIndex_, n);
    return i < 0 ? nullptr : skins[size_t(i)].get();
}

const Animation* SkeletonData::FindAnimation(std::string_view n) const {
    int i = Lookup(animationIndex_, n);
    return i < 0 ? nullptr : animations[size_t(i)].get();
}

const SkeletonEventData* SkeletonData::FindEvent(std::string_view n) const {
    int i = Lookup(eventIndex_, n);
    // Points into the events vector, so growing that list can invalidate it.
    return i < 0 ? nullptr : &events[size_t(i)];
}

int SkeletonData::FindIk(std::string_view n) const {
    return Lookup(ikIndex_, n);
}
int SkeletonData::FindTransform(std::string_view n) const {
    return Lookup(transformIndex_, n);
}
int SkeletonData::FindPath(std::string_view n) const {
    return Lookup(pathIndex_, n);
}
int SkeletonData::FindPhysics(std::string_view n) const {
    return Lookup(physicsIndex_, n);
}

float SkeletonData::AnimationDuration(std::string_view n) const {
    const Animation* a = FindAnimation(n);
    // A result of 0 can also mean an animation that exists but has zero length.
    return a ? a->duration : 0.0f;
}

void SkeletonData::Index() {
    boneIndex_.clear(), slotIndex_.clear(), skinIndex_.clear(), animationIndex_.clear(), eventIndex_.clear();
    for (size_t i = 0; i < bones.size(); ++i)
        boneIndex_.try_emplace(bones[i].name, int(i));
    for (size_t i = 0; i < slots.size(); ++i)
        slotIndex_.try_emplace(slots[i].name, int(i));
    // Skins and animations are dereferenced here, so neither list may hold a null pointer.
    for (size_t i = 0; i < skins.size(); ++i)
        skinIndex_.try_emplace(skins[i]->name, int(i));
    for (size_t i = 0; i < animations.size(); ++i)
        animationIndex_.try_emplace(animations[i]->name, int(i));
    for (size_t i = 0; i < events.size(); ++i)
        eventIndex_.try_emplace(events[i].name, int(i));
    IndexNames(ikConstraints, ikIndex_);
    IndexNames(transformConstraints, transformIndex_);
    IndexNames(pathConstraints, pathIndex_);
    IndexNames(physicsConstraints, physicsIndex_);
}

} // namespace eng
