#pragma once
// The child models as prefabs: "CharacterPrefab/CharGirl" and "CharacterPrefab/CharBoy" build an object with
// a SkeletonAnimation of that rig (builtin CharacterPrefab/<name>.json and .atlas, loaded at 0.01 world units
// per rig unit, so the child stands about 10.6 units tall at scale 1 with its soles on the object's origin).
// A rig is read once and shared by every model made from it while any of them lives.
//
//     RegisterCharacterPrefabs();
//     eng::GameObject* girl = eng::Prefabs::Instantiate("CharacterPrefab/CharGirl", parent);
#include <memory>
#include <string>

namespace eng {
class SkeletonData;
}

namespace game {

inline constexpr const char* kCharGirlPrefab = "CharacterPrefab/CharGirl";
inline constexpr const char* kCharBoyPrefab = "CharacterPrefab/CharBoy";

/// Registers both prefabs (again, if they were cleared).
void RegisterCharacterPrefabs();
/// The rig data of a prefab path; nullptr (one log line) when its files are missing or damaged.
std::shared_ptr<const eng::SkeletonData> LoadChildRig(const std::string& prefabPath);

} // namespace game
