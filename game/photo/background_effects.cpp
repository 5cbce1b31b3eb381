// The studio's background effects: each kind is one ParticleSystem on a stage-sized UI object, clipped to
// the stage, drawing its recipe (background_effect_recipes.cpp) from the kind's sprite sheet.
#include "game/photo/background_effects.h"

#include <array>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/rect_mask.h"
#include "game/photo/background_effect_recipes.h"

namespace game {

namespace {

constexpr std::array kAllEffects{
    BackgroundEffectEnum::Music,     BackgroundEffectEnum::Buble,  BackgroundEffectEnum::Firework,
    BackgroundEffectEnum::Snow,      BackgroundEffectEnum::Petal,  BackgroundEffectEnum::Yellow,
    BackgroundEffectEnum::FireFly,   BackgroundEffectEnum::Heart,  BackgroundEffectEnum::Halloween,
    BackgroundEffectEnum::Christmas, BackgroundEffectEnum::NewYear};

/// The stage the effects fill, in canvas units.
constexpr eng::Vec2 kStageSize{1920, 1080};

} // namespace

std::span<const BackgroundEffectEnum> AllBackgroundEffects() {
    return kAllEffects;
}

namespace {

struct EffectNames {
    BackgroundEffectEnum kind;
    const char* kindName;
    const char* objectName;
};

constexpr EffectNames kNames[] = {
    {BackgroundEffectEnum::Music, "Music", "Effect_Music"},
    {BackgroundEffectEnum::Buble, "Buble", "Effect_Buble"},
    {BackgroundEffectEnum::Firework, "Firework", "Effect_Firework"},
    {BackgroundEffectEnum::Snow, "Snow", "Effect_Snow"},
    {BackgroundEffectEnum::Petal, "Petal", "Effect_Petal"},
    {BackgroundEffectEnum::Yellow, "Yellow", "Effect_Yellow"},
    {BackgroundEffectEnum::FireFly, "FireFly", "Effect_FireFly"},
    {BackgroundEffectEnum::Heart, "Heart", "Effect_Heart"},
    {BackgroundEffectEnum::Halloween, "Halloween", "Effect_Halloween"},
    {BackgroundEffectEnum::Christmas, "Christmas", "Effect_Christmas"},
    {BackgroundEffectEnum::NewYear, "NewYear", "Effect_NewYear"},
};

const EffectNames* NamesOf(BackgroundEffectEnum kind) {
    for (const EffectNames& names : kNames)
        if (names.kind == kind) return &names;
    return nullptr;
}

} // namespace

const char* BackgroundEffectName(BackgroundEffectEnum kind) {
    const EffectNames* names = NamesOf(kind);
    return names ? names->objectName : "Effect_None";
}

const char* BackgroundEffectKindName(BackgroundEffectEnum kind) {
    const EffectNames* names = NamesOf(kind);
    return names ? names->kindName : "None";
}

eng::GameObject* BuildBackgroundEffect(eng::Transform* parent, BackgroundEffectEnum kind) {
    const EffectNames* names = NamesOf(kind);
    if (!names) return nullptr;
    eng::GameObject* effect = eng::GameObject::CreateUI(names->objectName, parent);
    effect->SetActive(false);
    effect->rectTransform()->SetSizeDelta(kStageSize);
    // Particles entering or leaving past the stage's edges are cut there, as the backdrop is.
    effect->AddComponent<eng::RectMask>();
    auto* system = effect->AddComponent<eng::ParticleSystem>();
    const EffectRecipe recipe = BackgroundEffectRecipe(kind);
    std::optional<eng::Image> pixels = eng::Resources::LoadImage(recipe.sheet);
    std::shared_ptr<eng::Texture> sheet = pixels ? eng::Resources::LoadTexture(recipe.sheet) : nullptr;
    if (!sheet) {
        // Without its sprites the effect stays empty rather than drawing plain squares.
        eng::Log::Error("BackgroundEffect %s: no sprite sheet %s", names->kindName, recipe.sheet.c_str());
        return effect;
    }
    // Frames cut to their visible pixels: the quads cover only what shows, which is most of the fill saved.
    system->SetSheet(eng::ParticleSheet::TrimmedGrid(std::move(sheet), *pixels, kEffectSheetColumns, kEffectSheetRows));
    for (const eng::EmitterSettings& emitter : recipe.emitters)
        system->AddEmitter(emitter);
    return effect;
}

} // namespace game
