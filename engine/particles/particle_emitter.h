#pragma once
// ParticleEmitter: one stream of particles in a fixed-size pool, simulated on the CPU and written as quads.
// The settings say where particles appear (a rectangle), how many (a rate per second and timed bursts), how
// they move (speed in a cone, gravity, drag, a sideways sway), how they look over their life (size curve,
// colour gradient, spin, a frame of the sprite sheet) and what they leave behind (a burst into another
// emitter of the same system when they die: a firework's rocket bursting into sparks).
//
//     EmitterSettings snow;
//     snow.capacity = 90;                         // the pool: never more particles than this
//     snow.rate = 14;                             // per second
//     snow.area = {-960, 560, 1920, 0};           // along the top edge (local units, y up)
//     snow.lifetime = {7, 9};
//     snow.speed = {60, 110};
//     snow.direction = -90;                       // degrees, 0 = right, 90 = up
//     snow.spread = 20;
//     ParticleEmitter emitter(snow);
//     emitter.Restart(seed);
//     emitter.Step(Time::deltaTime);              // 0 while paused: nothing moves
//     emitter.AppendQuads(mesh, frames);          // alive particles, oldest first
//
// Determinism: everything random comes from the emitter's own generator, seeded by Restart; the same seed
// and the same steps give the same particles. The pool is allocated once, in the constructor: emitting
// into a full pool drops the new particle, and no step allocates.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle_curve.h"
#include "engine/render/batcher.h"

namespace eng {

/// `count` particles at `time` seconds after the start, then every `interval` seconds (0: once).
struct ParticleBurst {
    float time = 0;
    int count = 0;
    float interval = 0;
};

/// When a particle dies, `count` particles are emitted into emitter `emitter` of the same system at its
/// place (taking its start colour when inheritColor).
struct ParticleDeathBurst {
    int emitter = -1;
    int count = 0;
    bool inheritColor = true;
};

struct EmitterSettings {
    /// The pool size: particles alive at once.
    int capacity = 32;
    /// Particles per second (0: bursts only).
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    /// Where particles appear, in the system's local units (y up): a point when the size is zero. With
    /// areaInFrame, in fractions of the frame instead ((0, 0) its bottom-left corner, (1, 1) its top-right),
    /// so an effect made for one stage fills any other; the system's frame is its rectangle.
    Rect area{};
    bool areaInFrame = false;
    FloatRange lifetime{1, 1};
    /// Start speed along a direction drawn in direction ± spread / 2 (degrees, 0 = right, 90 = up).
    FloatRange speed{0, 0};
    float direction = 90;
    float spread = 0;
    /// Units per second², and the share of the speed lost per second.
    Vec2 gravity{};
    float drag = 0;
    /// Side-to-side sway added to the position: amplitude (units) and frequency (cycles per second).
    FloatRange swayAmplitude{0, 0};
    FloatRange swayFrequency{0, 0};
    /// Side of the square quad at birth, times sizeOverLife.
    FloatRange size{32, 32};
    FloatCurve sizeOverLife;
    /// Start colours: one is picked per particle (empty: white), multiplied by colorOverLife.
    std::vector<Color> startColors;
    ColorGradient colorOverLife;
    /// Alpha flicker: the alpha is multiplied by 1 - twinkle * (0.5 + 0.5 sin), at swayFrequency x 3.
    float twinkle = 0;
    /// Degrees at birth and degrees per second; alignToVelocity turns the quad along its motion instead.
    FloatRange rotation{0, 0};
    FloatRange spin{0, 0};
    bool alignToVelocity = false;
    /// Sprite sheet frames firstFrame .. firstFrame + frameCount - 1, one drawn at random per particle; with
    /// frameRate > 0 the particle steps through them instead (frames per second, looping).
    int firstFrame = 0;
    int frameCount = 1;
    float frameRate = 0;
    /// Seconds of life simulated at Restart, so a snowfall starts already falling.
    float prewarm = 0;
    ParticleDeathBurst onDeath;
};

/// One live particle.
struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float swayAmplitude = 0;
    float swayFrequency = 0;
    float phase = 0;
    Color color = Color::White();
    int frame = 0;
};

/// One frame of a sprite sheet: its texture rectangle (0..1, x, y = bottom-left) and the part of the particle's
/// square it covers (in sizes, centred on the particle: {-0.5, -0.5, 1, 1} is the whole square). A frame cut
/// to its visible pixels draws a smaller quad in the same place, so transparent margins cost no fill.
struct ParticleFrame {
    Rect uv{0, 0, 1, 1};
    Rect shape{-0.5f, -0.5f, 1, 1};
};

/// A particle that died this step with a death burst to hand on (read by the system).
struct ParticleDeath {
    Vec2 position{};
    Color color = Color::White();
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(EmitterSettings settings);

    /// Empties the pool, rewinds the clock and the bursts, seeds the generator (then runs the prewarm).
    void Restart(uint64_t seed);
    /// Ages, moves and retires particles, then emits by rate and bursts. dt <= 0 changes nothing.
    void Step(float dt);
    /// Emits `count` particles now inside the area; returns how many fitted in the pool.
    int Emit(int count);
    /// Emits `count` particles now at `at` (local units), with start colour `color` when given.
    int EmitAt(int count, Vec2 at, const Color* color);
    /// Empties the pool (the clock keeps running).
    void Clear();
    /// The rectangle an areaInFrame area is a part of (local units).
    void SetFrame(const Rect& frame) { frame_ = frame; }

    /// Alive particles, oldest first.
    std::span<const Particle> particles() const { return {pool_.data(), size_t(alive_)}; }
    int aliveCount() const { return alive_; }
    int capacity() const { return int(pool_.size()); }
    /// Seconds since Restart.
    double time() const { return time_; }
    const EmitterSettings& settings() const { return settings_; }
    /// Deaths with a burst to hand on since the last TakeDeaths (at most capacity of them).
    std::span<const ParticleDeath> deaths() const { return {deaths_.data(), size_t(deathCount_)}; }
    void TakeDeaths() { deathCount_ = 0; }

    /// Where a particle is drawn (its position plus the sway) and its look at its age.
    Vec2 DrawPosition(const Particle& p) const;
    float DrawSize(const Particle& p) const;
    Color DrawColor(const Particle& p) const;
    float DrawRotation(const Particle& p) const;
    int DrawFrame(const Particle& p) const;

    /// Appends one quad per alive particle (oldest first, local units) with its frame from `frames` (the
    /// whole texture when empty); stops before the 16-bit indices would overflow.
    void AppendQuads(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices,
                     std::span<const ParticleFrame> frames) const;

private:
    /// Small PCG32: the emitter's own numbers, apart from the game's Random.
    struct Generator {
        uint64_t state = 0x853c49e6748fea9bull;
        uint32_t Next();
        float Value(); // [0, 1)
        float In(FloatRange r) { return r.Lerp(Value()); }
    };
    void Spawn(Vec2 at, bool useArea, const Color* color);
    void Advance(Particle& p, float dt) const;
    void EmitBursts(double to);
    void Corners(const Particle& p, const Rect& shape, Vec2 (&out)[4]) const;

    EmitterSettings settings_;
    std::vector<Particle> pool_;
    std::vector<ParticleDeath> deaths_;
    std::vector<double> nextBurst_;
    Rect frame_{0, 0, 1, 1};
    int alive_ = 0;
    int deathCount_ = 0;
    // Double, and compared with a little slack: sixty steps of 1/60 s must reach a burst at 1 s.
    double time_ = 0;
    double emitDebt_ = 0;
    Generator random_{};
};

} // namespace eng
