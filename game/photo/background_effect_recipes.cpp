// How each background effect moves. Sizes are canvas units of the 1920 x 1080 stage (a sheet frame is drawn
// as a square of that side); speeds are units per second; directions degrees (90 = up). Every effect starts
// pre-warmed where it is a steady stream (snow, petals), so turning it on shows it at once, and fades its
// particles in and out so none pops.
#include "game/photo/background_effect_recipes.h"

namespace game {
namespace {

using eng::Color;
using eng::ColorGradient;
using eng::EmitterSettings;
using eng::FloatCurve;

/// Bright party colours for tinted sprites (sparks, confetti).
const std::vector<Color> kPartyColors = {{1.00f, 0.82f, 0.25f, 1}, {0.98f, 0.58f, 0.74f, 1}, {0.45f, 0.75f, 0.96f, 1},
                                         {0.62f, 0.82f, 0.30f, 1}, {0.70f, 0.55f, 0.95f, 1}, {0.98f, 0.52f, 0.42f, 1},
                                         {0.30f, 0.85f, 0.80f, 1}};

/// Frames first .. first + count - 1 of the sheet.
void Frames(EmitterSettings& s, int first, int count) {
    s.firstFrame = first;
    s.frameCount = count;
}

/// A steady stream across the stage: rising from below the bottom edge (up) or falling from above the top.
EmitterSettings Stream(bool up, int capacity, float rate, eng::FloatRange lifetime, eng::FloatRange speed) {
    // Sets what the streams share; a recipe then overrides single fields, so its own assignments
    // have to come after this call.
    EmitterSettings s;
    s.capacity = capacity;
    s.rate = rate;
    s.areaInFrame = true;
    // Fractions of the stage: the near edge of either strip lies 0.04 * 1080 = 43 units outside
    // it, so a particle up to about 86 units wide is born out of sight.
    s.area = up ? eng::Rect{0.02f, -0.06f, 0.96f, 0.02f} : eng::Rect{-0.02f, 1.04f, 1.04f, 0.02f};
    s.lifetime = lifetime;
    s.speed = speed;
    s.direction = up ? 90.0f : -90.0f;
    s.spread = 16;
    s.colorOverLife = ColorGradient::FadeInOut(0.08f, 0.2f);
    // Follows the longest life, so slow effects are filled further ahead: 6.4 s for notes that
    // live up to 8 s.
    s.prewarm = lifetime.max * 0.8f;
    return s;
}

/// Lights that come and go anywhere on the stage, growing in and shrinking out.
EmitterSettings Twinkles(int capacity, float rate, eng::FloatRange lifetime, eng::FloatRange size) {
    EmitterSettings s;
    s.capacity = capacity;
    s.rate = rate;
    s.areaInFrame = true;
    s.area = {0.03f, 0.06f, 0.94f, 0.9f};
    s.lifetime = lifetime;
    s.speed = {8, 30};
    s.spread = 360;
    s.size = size;
    // Size alone brings a light in and out, so no colour fade is set. A light that lives 2 s is
    // full at 0.6 s and starts its final shrink at 1.4 s.
    s.sizeOverLife = {{0, 0}, {0.3f, 1}, {0.7f, 0.85f}, {1, 0}};
    s.spin = {20, 80};
    s.twinkle = 0.45f;
    s.swayFrequency = {0.5f, 1.0f};
    s.prewarm = lifetime.max;
    return s;
}

std::vector<EmitterSettings> Music() {
    EmitterSettings notes = Stream(true, 40, 4.5f, {6, 8}, {100, 150});
    notes.swayAmplitude = {30, 60};
    notes.swayFrequency = {0.25f, 0.5f};
    notes.size = {96, 144};
    notes.sizeOverLife = {{0, 0.6f}, {0.15f, 1}};
    notes.rotation = {-15, 15};
    notes.spin = {0, 12};
    Frames(notes, 0, 6);
    return {notes};
}

std::vector<EmitterSettings> Bubbles() {
    EmitterSettings bubbles = Stream(true, 34, 3.8f, {7, 10}, {80, 140});
    bubbles.swayAmplitude = {20, 50};
    bubbles.swayFrequency = {0.4f, 0.8f};
    bubbles.size = {50, 116};
    // The last 8 percent is the pop: a 100 unit bubble swells from 105 to 135 while colorOverLife
    // drops from opaque to clear. Both curves turn at 0.92 and must be moved together.
    bubbles.sizeOverLife = {{0, 0.5f}, {0.1f, 1}, {0.92f, 1.05f}, {1, 1.35f}};
    bubbles.colorOverLife = {{0, {1, 1, 1, 0}}, {0.08f, {1, 1, 1, 1}}, {0.92f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    Frames(bubbles, 0, 2);
    return {bubbles};
}

std::vector<EmitterSettings> Fireworks() {
    // The sparks get no rate or bursts of their own; they are thrown out where a rocket dies.
    EmitterSettings sparks;
    sparks.capacity = 320;
    sparks.lifetime = {1.2f, 1.8f};
    sparks.speed = {260, 520};
    sparks.spread = 360;
    sparks.gravity = {0, -120};
    sparks.drag = 1.4f;
    sparks.size = {56, 84};
    sparks.sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0.4f}};
    sparks.colorOverLife = {{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
    sparks.twinkle = 0.3f;
    sparks.swayFrequency = {1, 2};
    sparks.spin = {30, 120};
    Frames(sparks, 0, 2);

    EmitterSettings rockets;
    rockets.capacity = 6;
    rockets.rate = 1.1f;
    // Two rockets go up once at 0.05 s, so the stage is not empty while the rate of 1.1 a second
    // gets going.
    rockets.bursts = {{0.05f, 2, 0}};
    rockets.areaInFrame = true;
    rockets.area = {0.15f, -0.02f, 0.7f, 0};
    rockets.lifetime = {1.1f, 1.5f};
    // Together with gravity and lifetime this sets the height of the burst. Flying straight up
    // without drag, a rocket climbs from 650 * 1.1 - 150 * 1.1 * 1.1, about 530 units, to 820 *
    // 1.5 - 150 * 1.5 * 1.5, about 890, and is still rising when it dies.
    rockets.speed = {650, 820};
    rockets.spread = 20;
    rockets.gravity = {0, -300};
    rockets.size = {56, 70};
    rockets.alignToVelocity = true;
    rockets.startColors = kPartyColors;
    // The 0 is the place of the sparks in the returned list, so sparks must stay first; 60 is the
    // number thrown out per rocket.
    rockets.onDeath = {0, 60, true};
    Frames(rockets, 2, 1);
    return {sparks, rockets};
}

std::vector<EmitterSettings> Snow() {
    EmitterSettings flakes = Stream(false, 100, 10, {9, 12}, {70, 130});
    flakes.swayAmplitude = {20, 60};
    flakes.swayFrequency = {0.15f, 0.4f};
    flakes.size = {24, 64};
    flakes.spin = {10, 60};
    Frames(flakes, 0, 4);
    return {flakes};
}

std::vector<EmitterSettings> Petals() {
    EmitterSettings petals = Stream(false, 60, 6, {10, 13}, {90, 150});
    // Shifted left because the petals drift right: at -62 degrees a fall of 1080 units moves 1080
    // / tan 62 = 574 sideways, about 0.3 of the 1920 width, so petals from the left end still
    // reach the lower left corner.
    petals.area = {-0.3f, 1.04f, 1.1f, 0.02f};
    petals.direction = -62;
    petals.spread = 20;
    petals.swayAmplitude = {30, 70};
    petals.swayFrequency = {0.3f, 0.6f};
    petals.size = {40, 72};
    petals.spin = {40, 120};
    petals.rotation = {0, 360};
    Frames(petals, 0, 4);
    return {petals};
}

std::vector<EmitterSettings> YellowSparkles() {
    EmitterSettings sparkles = Twinkles(50, 12, {1.6f, 2.8f}, {50, 104});
    sparkles.twinkle = 0.35f;
    Frames(sparkles, 0, 3);
    return {sparkles};
}

std::vector<EmitterSettings> Fireflies() {
    EmitterSettings flies = Twinkles(30, 4, {6, 9}, {70, 110});
    flies.area = {0.02f, 0.04f, 0.96f, 0.72f};
    flies.speed = {15, 45};
    flies.swayAmplitude = {30, 70};
    flies.swayFrequency = {0.1f, 0.25f};
    flies.sizeOverLife = {{0, 0.8f}, {0.5f, 1}, {1, 0.8f}};
    flies.rotation = {-20, 20};
    // Needed because the size curve above no longer starts and ends at zero as in Twinkles;
    // without the fade the flies would pop in and out.
    flies.colorOverLife = ColorGradient::FadeInOut(0.2f, 0.25f);
    flies.twinkle = 0.3f;
    flies.spin = {0, 0};
    Frames(flies, 0, 2);
    return {flies};
}

std::vector<EmitterSettings> Hearts() {
    EmitterSettings hearts = Stream(true, 40, 4.5f, {6, 8}, {110, 160});
    hearts.swayAmplitude = {25, 55};
    hearts.swayFrequency = {0.3f, 0.6f};
    hearts.size = {56, 120};
    hearts.sizeOverLife = {{0, 0.5f}, {0.15f, 1}, {0.5f, 1.08f}, {1, 1}};
    hearts.rotation = {-12, 12};
    Frames(hearts, 0, 4);
    return {hearts};
}

/// Bats crossing the upper half, from the left (direction 0) or the right (180).
EmitterSettings Bats(float direction, float firstBurst) {
    EmitterSettings bats;
    bats.capacity = 8;
    bats.rate = 0.35f;
    // Brings the first bat at a set time; at 0.35 a second the next ones are nearly 3 s apart.
    bats.bursts = {{firstBurst, 1, 0}};
    bats.areaInFrame = true;
    // Starts on a vertical line just outside one side. A bat at 225 units a second for 11 s covers
    // 2475, more than the 1.12 * 1920 = 2150 from one line to the other.
    bats.area = direction == 0 ? eng::Rect{-0.06f, 0.5f, 0, 0.42f} : eng::Rect{1.06f, 0.5f, 0, 0.42f};
    bats.lifetime = {10, 12};
    bats.speed = {190, 260};
    bats.direction = direction;
    bats.spread = 24;
    bats.size = {80, 120};
    bats.rotation = {-10, 10};
    bats.colorOverLife = ColorGradient::FadeInOut(0.03f, 0.05f);
    Frames(bats, 5, 1);
    return bats;
}

std::vector<EmitterSettings> Halloween() {
    EmitterSettings floaters = Stream(true, 36, 2.8f, {9, 12}, {70, 120});
    floaters.swayAmplitude = {30, 60};
    floaters.swayFrequency = {0.2f, 0.45f};
    floaters.size = {64, 104};
    floaters.rotation = {-20, 20};
    floaters.spin = {0, 25};
    Frames(floaters, 0, 5);
    // Different first bursts keep the two sides from sending their first bats at once.
    return {floaters, Bats(0, 0.4f), Bats(180, 2.5f)};
}

std::vector<EmitterSettings> Christmas() {
    EmitterSettings flakes = Stream(false, 90, 9, {10, 13}, {70, 120});
    flakes.swayAmplitude = {20, 50};
    flakes.swayFrequency = {0.15f, 0.35f};
    flakes.size = {20, 44};
    flakes.spin = {10, 50};
    // The flake is frame 5, as the ornaments take 0 to 4 of the same sheet.
    Frames(flakes, 5, 1);
    EmitterSettings ornaments = Stream(false, 30, 2.4f, {11, 14}, {70, 110});
    ornaments.swayAmplitude = {20, 50};
    ornaments.swayFrequency = {0.15f, 0.35f};
    ornaments.size = {60, 96};
    ornaments.rotation = {-25, 25};
    ornaments.spin = {5, 40};
    Frames(ornaments, 0, 5);
    return {flakes, ornaments};
}

/// A party popper's shot of confetti from a bottom corner, every three seconds.
EmitterSettings Popper(bool left, float firstShot) {
    EmitterSettings shot;
    // A piece lives up to 3.2 s but the next shot comes after 3 s. With evenly spread lifetimes a
    // third of the 30 pieces, about 10, are still up then, which fills the 40.
    shot.capacity = 40;
    shot.bursts = {{firstShot, 30, 3.0f}};
    shot.areaInFrame = true;
    shot.area = left ? eng::Rect{0.02f, -0.02f, 0.04f, 0} : eng::Rect{0.94f, -0.02f, 0.04f, 0};
    shot.lifetime = {2.6f, 3.2f};
    shot.speed = {650, 950};
    // Mirror angles, each 28 degrees off vertical, so both corners aim inward.
    shot.direction = left ? 62.0f : 118.0f;
    shot.spread = 34;
    shot.gravity = {0, -520};
    shot.drag = 0.9f;
    shot.size = {44, 72};
    shot.spin = {120, 360};
    shot.rotation = {0, 360};
    shot.startColors = kPartyColors;
    shot.colorOverLife = ColorGradient::FadeInOut(0.02f, 0.2f);
    Frames(shot, 0, 3);
    return shot;
}

std::vector<EmitterSettings> NewYear() {
    EmitterSettings confetti = Stream(false, 90, 10, {7, 9}, {130, 200});
    confetti.swayAmplitude = {20, 50};
    confetti.swayFrequency = {0.5f, 1.0f};
    confetti.size = {44, 76};
    confetti.spin = {90, 300};
    confetti.rotation = {0, 360};
    confetti.startColors = kPartyColors;
    Frames(confetti, 0, 3);
    EmitterSettings stars = Twinkles(20, 5, {1.4f, 2.2f}, {44, 84});
    Frames(stars, 3, 2);
    // With both poppers repeating every 3 s, starts at 0.3 and 1.8 make left and right take turns
    // 1.5 s apart: 0.3, 1.8, 3.3, 4.8.
    return {confetti, stars, Popper(true, 0.3f), Popper(false, 1.8f)};
}

std::vector<EmitterSettings> Emitters(BackgroundEffectEnum kind) {
    switch (kind) {
    case BackgroundEffectEnum::Music:
        return Music();
    case BackgroundEffectEnum::Buble:
        return Bubbles();
    case BackgroundEffectEnum::Firework:
        return Fireworks();
    case BackgroundEffectEnum::Snow:
        return Snow();
    case BackgroundEffectEnum::Petal:
        return Petals();
    case BackgroundEffectEnum::Yellow:
        return YellowSparkles();
    case BackgroundEffectEnum::FireFly:
        return Fireflies();
    case BackgroundEffectEnum::Heart:
        return Hearts();
    case BackgroundEffectEnum::Halloween:
        return Halloween();
    case BackgroundEffectEnum::Christmas:
        return Christmas();
    case BackgroundEffectEnum::NewYear:
        return NewYear();
    case BackgroundEffectEnum::None:
        break;
    }
    return {};
}

} // namespace

EffectRecipe BackgroundEffectRecipe(BackgroundEffectEnum kind) {
    EffectRecipe recipe;
    recipe.emitters = Emitters(kind);
    // The sheet stays unset when there is nothing to draw, so no path is made up for None.
    if (!recipe.emitters.empty()) recipe.sheet = std::string("Scenes/Photo/Effects/") + BackgroundEffectKindName(kind);
    return recipe;
}

} // namespace game
