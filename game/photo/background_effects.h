#pragma once
// Background effects of the photo studio: eleven animated particle effects (music notes, bubbles, fireworks,
// snow, petals, yellow sparkles, fireflies, hearts, Halloween, Christmas, New Year) that play over the
// backdrop and behind the posing child. Each effect is one object built inactive under the studio's stage;
// activating it starts the effect from empty, deactivating it stops it, and an inactive effect neither
// updates nor draws.
//
//     eng::GameObject* snow = BuildBackgroundEffect(stage, BackgroundEffectEnum::Snow);   // inactive
//     snow->SetActive(true);     // snow starts falling
//     snow->SetActive(false);    // gone, costs nothing
//
// The effect fills a 1920 x 1080 stage centred on its parent (the parent's rectangle centre in canvas units);
// put it before the child in sibling order so that it draws behind.
#include <span>

#include "engine/scene/game_object.h"

namespace game {

/// The background effect kinds (there is no 0; None is the list's leading "no effect" entry).
enum class BackgroundEffectEnum {
    None = -1,
    Music = 1,
    Buble = 2,
    Firework = 3,
    Snow = 4,
    Petal = 5,
    Yellow = 6,
    FireFly = 7,
    Heart = 8,
    Halloween = 9,
    Christmas = 10,
    NewYear = 11
};

/// Every effect kind that builds something, in enumeration order (Music .. NewYear).
std::span<const BackgroundEffectEnum> AllBackgroundEffects();

/// The effect's object name, e.g. "Effect_Snow" ("Effect_None" for None).
const char* BackgroundEffectName(BackgroundEffectEnum kind);
/// The kind's own name, e.g. "Snow" ("None"): the name of its sprite sheet.
const char* BackgroundEffectKindName(BackgroundEffectEnum kind);

/// Builds `kind` as an inactive child of `parent`, sized to the 1920 x 1080 stage, and returns it; None (or a
/// value outside the enumeration) builds nothing and returns nullptr.
eng::GameObject* BuildBackgroundEffect(eng::Transform* parent, BackgroundEffectEnum kind);
inline eng::GameObject* BuildBackgroundEffect(eng::GameObject& parent, BackgroundEffectEnum kind) {
    return BuildBackgroundEffect(parent.transform(), kind);
}

} // namespace game
