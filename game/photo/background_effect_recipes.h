#pragma once
// The recipes of the studio's background effects: for each kind, its sprite sheet and the emitters that make
// it, in draw order (back first). Areas are fractions of the effect's rectangle (the 1920 x 1080 stage), so
// the same recipe fills a stretched stage too.
//
//     EffectRecipe snow = BackgroundEffectRecipe(BackgroundEffectEnum::Snow);
//     eng::Resources::LoadTexture(snow.sheet);       // "Scenes/Photo/Effects/Snow", 4 x 2 frames
//     for (auto& emitter : snow.emitters) system->AddEmitter(emitter);
#include <string>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "game/photo/background_effects.h"

namespace game {

/// The sheets are grids of kEffectSheetColumns x kEffectSheetRows frames, numbered from the top left.
inline constexpr int kEffectSheetColumns = 4;
inline constexpr int kEffectSheetRows = 2;

struct EffectRecipe {
    /// Resource path of the sprite sheet.
    std::string sheet;
    std::vector<eng::EmitterSettings> emitters;
};

/// The recipe of `kind` (an empty one for None).
EffectRecipe BackgroundEffectRecipe(BackgroundEffectEnum kind);

} // namespace game
