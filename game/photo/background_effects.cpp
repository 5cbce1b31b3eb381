// The studio's background effects: each kind is one particle effect on a stage-sized UI object.
#include "game/photo/background_effects.h"

#include <array>
#include <string>

#include "engine/scene/rect_transform.h"

namespace game {

namespace {

constexpr std::array kAllEffects{BackgroundEffectEnum::Music,     BackgroundEffectEnum::Buble,
                                 BackgroundEffectEnum::Firework,  BackgroundEffectEnum::Snow,
                                 BackgroundEffectEnum::Petal,     BackgroundEffectEnum::Yellow,
                                 BackgroundEffectEnum::FireFly,   BackgroundEffectEnum::Heart,
                                 BackgroundEffectEnum::Halloween, BackgroundEffectEnum::Christmas,
                                 BackgroundEffectEnum::NewYear};

/// The stage the effects fill, in canvas units.
constexpr eng::Vec2 kStageSize{1920, 1080};

} // namespace

std::span<const BackgroundEffectEnum> AllBackgroundEffects() { return kAllEffects; }

const char* BackgroundEffectName(BackgroundEffectEnum kind) {
    switch (kind) {
    case BackgroundEffectEnum::Music: return "Effect_Music";
    case BackgroundEffectEnum::Buble: return "Effect_Buble";
    case BackgroundEffectEnum::Firework: return "Effect_Firework";
    case BackgroundEffectEnum::Snow: return "Effect_Snow";
    case BackgroundEffectEnum::Petal: return "Effect_Petal";
    case BackgroundEffectEnum::Yellow: return "Effect_Yellow";
    case BackgroundEffectEnum::FireFly: return "Effect_FireFly";
    case BackgroundEffectEnum::Heart: return "Effect_Heart";
    case BackgroundEffectEnum::Halloween: return "Effect_Halloween";
    case BackgroundEffectEnum::Christmas: return "Effect_Christmas";
    case BackgroundEffectEnum::NewYear: return "Effect_NewYear";
    case BackgroundEffectEnum::None: break;
    }
    return "Effect_None";
}

eng::GameObject* BuildBackgroundEffect(eng::Transform* parent, BackgroundEffectEnum kind) {
    if (kind == BackgroundEffectEnum::None || std::string(BackgroundEffectName(kind)) == "Effect_None") return nullptr;
    eng::GameObject* effect = eng::GameObject::CreateUI(BackgroundEffectName(kind), parent);
    effect->rectTransform()->SetSizeDelta(kStageSize);
    effect->SetActive(false);
    return effect;
}

} // namespace game
