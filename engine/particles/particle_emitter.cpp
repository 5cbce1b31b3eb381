/*
 * Simulates particles in a pool whose first alive_ slots are the living ones, and turns them into
 * textured quads. Step moves and compacts the pool before it emits, so new particles are first
 * drawn at age 0 and the order stays oldest first. Spawn fixes each particle's random traits once;
 * the Draw methods derive its look from those and its age without changing it. Deaths collect
 * until TakeDeaths, and the frame must be set before Restart if the prewarm is to use it.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Infinity is never reached by the clock, so a burst set to it stays finished until Restart.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Slack for the sums of frame steps.
constexpr double kSlack = 1e-6;
/// The step the prewarm runs at.
constexpr float kPrewarmStep = 1.0f / 30.0f;
/// Largest vertex index a 16-bit index buffer addresses.
constexpr size_t kMaxVertices = 65535;

} // namespace

uint32_t ParticleEmitter::Generator::Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = uint32_t(old >> 59u);
    // The & 31 matters when rot is 0: a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float ParticleEmitter::Generator::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
    // 16777216, still below 1.
    return float(Next() >> 8) * (1.0f / 16777216.0f);
}

ParticleEmitter::ParticleEmitter(EmitterSettings settings) : settings_(std::move(settings)) {
    settings_.capacity = std::max(settings_.capacity, 0);
    // At least 1, because DrawFrame takes a remainder by it.
    settings_.frameCount = std::max(settings_.frameCount, 1);
    pool_.resize(size_t(settings_.capacity));
    deaths_.resize(size_t(settings_.capacity));
    nextBurst_.resize(settings_.bursts.size(), kNever);
    Restart(1);
}

void ParticleEmitter::Restart(uint64_t seed) {
    random_.state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    random_.Next();
    alive_ = 0;
    deathCount_ = 0;
    time_ = 0;
    emitDebt_ = 0;
    for (size_t i = 0; i < settings_.bursts.size(); ++i)
        nextBurst_[i] = settings_.bursts[i].time;
    // The clock runs during the prewarm, so bursts due within it have already fired. The last step
    // is cut short: 0.05 s runs as 1/30 and then 1/60.
    for (float t = 0; t < settings_.prewarm; t += kPrewarmStep)
        Step(std::min(kPrewarmStep, settings_.prewarm - t));
    // Deaths during the prewarm are dropped, not handed on as bursts.
    deathCount_ = 0;
}

void ParticleEmitter::Clear() {
    alive_ = 0;
    deathCount_ = 0;
}

void ParticleEmitter::Advance(Particle& p, float dt) const {
    // Velocity changes before position, so gravity acts within the same step. The drag factor
    // stops at 0: drag 3 with dt 0.5 would give -0.5 and reverse the motion.
    p.velocity += settings_.gravity * dt;
    if (settings_.drag > 0) p.velocity *= std::max(0.0f, 1.0f - settings_.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    p.age += dt;
}

void ParticleEmitter::Step(float dt) {
    // Written as a negation so that NaN is turned away too.
    if (!(dt > 0)) return;
    // Age and move every particle, keeping the survivors in order (oldest first).
    int kept = 0;
    for (int i = 0; i < alive_; ++i) {
        Particle& p = pool_[size_t(i)];
        Advance(p, dt);
        if (p.age >= p.lifetime) {
            // Records the start colour, not the faded one; once deaths_ is full, further deaths go
            // unrecorded.
            if (settings_.onDeath.count > 0 && deathCount_ < int(deaths_.size()))
                deaths_[size_t(deathCount_++)] = {p.position, p.color};
            continue;
        }
        // kept never passes i, so the copy overwrites only slots already handled.
        if (kept != i) pool_[size_t(kept)] = p;
        ++kept;
    }
    alive_ = kept;

    time_ += dt;
    if (settings_.rate > 0) {
        // Fractions carry over: rate 14 at 1/60 s adds 0.233 a step, so the fifth step reaches
        // 1.167, emits one and keeps 0.167. The debt is paid even when the pool is full, so no
        // backlog builds up.
        emitDebt_ += double(settings_.rate) * dt;
        const int due = int(emitDebt_ + kSlack);
        // The slack can round due up past the debt, hence the floor at 0.
        emitDebt_ = std::max(0.0, emitDebt_ - due);
        Emit(due);
    }
    EmitBursts(time_);
}

void ParticleEmitter::EmitBursts(double to) {
    for (size_t i = 0; i < settings_.bursts.size(); ++i) {
        const ParticleBurst& burst = settings_.bursts[i];
        // A long step fires each repeat it covers. The next time is counted from the due time, not
        // from the clock, so repeats don't drift.
        while (nextBurst_[i] <= to + kSlack) {
            Emit(burst.count);
            nextBurst_[i] = burst.interval > 0 ? nextBurst_[i] + burst.interval : kNever;
        }
    }
}

int ParticleEmitter::Emit(int count) {
    int made = 0;
    for (; made < count && alive_ < capacity(); ++made)
        Spawn({}, true, nullptr);
    return made;
}

int ParticleEmitter::EmitAt(int count, Vec2 at, const Color* color) {
    int made = 0;
    for (; made < count && alive_ < capacity(); ++made)
        Spawn(at, false, color);
    return made;
}

// The caller must have checked for a free slot. The order of the random draws is part of what a
// seed means: adding or moving one changes the particles that follow.
void ParticleEmitter::Spawn(Vec2 at, bool useArea, const Color* color) {
    const EmitterSettings& s = settings_;
    Particle& p = pool_[size_t(alive_++)];
    p = Particle{};
    if (useArea) {
        const Vec2 in{s.area.x + s.area.width * random_.Value(), s.area.y + s.area.height * random_.Value()};
        // With frame {-960, -540, 1920, 1080}, the fraction (0.5, 1) lands at (0, 540).
        p.position = s.areaInFrame ? Vec2{frame_.x + frame_.width * in.x, frame_.y + frame_.height * in.y} : in;
    } else {
        p.position = at;
    }
    const float angle = (s.direction + s.spread * (random_.Value() - 0.5f)) * Mathf::Deg2Rad;
    const float speed = random_.In(s.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps the age / lifetime divisions away from zero.
    p.lifetime = std::max(random_.In(s.lifetime), 1e-3f);
    p.size = random_.In(s.size);
    p.rotation = random_.In(s.rotation);
    p.spin = random_.In(s.spin) * (random_.Value() < 0.5f ? -1.0f : 1.0f);
    p.swayAmplitude = random_.In(s.swayAmplitude);
    p.swayFrequency = random_.In(s.swayFrequency);
    p.phase = random_.Value() * 2 * Mathf::PI;
    const int colours = int(s.startColors.size());
    // Drawn even when a colour is passed in, so inheriting one doesn't shift later draws.
    const int pick = colours > 0 ? std::min(int(random_.Value() * float(colours)), colours - 1) : 0;
    p.color = color ? *color : colours > 0 ? s.startColors[size_t(pick)] : Color::White();
    p.frame = std::min(int(random_.Value() * float(s.frameCount)), s.frameCount - 1);
}

Vec2 ParticleEmitter::DrawPosition(const Particle& p) const {
    if (p.swayAmplitude == 0) return p.position;
    // Sway is added only for drawing and never feeds back into the motion.
    return p.position + Vec2{p.swayAmplitude * std::sin(p.phase + 2 * Mathf::PI * p.swayFrequency * p.age), 0};
}

float ParticleEmitter::DrawSize(const Particle& p) const {
    return p.size * settings_.sizeOverLife.Evaluate(p.age / p.lifetime);
}

Color ParticleEmitter::DrawColor(const Particle& p) const {
    Color c = p.color * settings_.colorOverLife.Evaluate(p.age / p.lifetime);
    if (settings_.twinkle > 0) {
        // With swayFrequency 0 the wave stands still, and each particle keeps a constant dimming
        // set by its phase.
        const float wave = 0.5f + 0.5f * std::sin(p.phase * 1.7f + 6 * Mathf::PI * p.swayFrequency * p.age);
        c.a *= 1.0f - settings_.twinkle * wave;
    }
    return c;
}

float ParticleEmitter::DrawRotation(const Particle& p) const {
    if (settings_.alignToVelocity && (p.velocity.x != 0 || p.velocity.y != 0))
        return std::atan2(p.velocity.y, p.velocity.x) * Mathf::Rad2Deg - 90.0f;
    return p.rotation;
}

int ParticleEmitter::DrawFrame(const Particle& p) const {
    if (settings_.frameRate <= 0) return settings_.firstFrame + p.frame;
    // p.frame is the starting offset: 4 frames at 8 per second, age 0.5 and offset 3 give 7 % 4 =
    // 3.
    const int step = int(p.age * settings_.frameRate) + p.frame;
    return settings_.firstFrame + step % settings_.frameCount;
}

void ParticleEmitter::Corners(const Particle& p, const Rect& shape, Vec2 (&out)[4]) const {
    const float size = DrawSize(p);
    const float radians = DrawRotation(p) * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 at = DrawPosition(p);
    const float x0 = shape.x * size, y0 = shape.y * size, x1 = (shape.x + shape.width) * size,
                y1 = (shape.y + shape.height) * size;
    // Bottom-left, bottom-right, top-right, top-left of the frame's part of the square, turned.
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int k = 0; k < 4; ++k)
        out[k] = at + Vec2{local[k].x * c - local[k].y * s, local[k].x * s + local[k].y * c};
}

void ParticleEmitter::AppendQuads(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices,
                                  std::span<const ParticleFrame> frames) const {
    const ParticleFrame whole{};
    for (int i = 0; i < alive_; ++i) {
        // Counts vertices already in the mesh, such as those of earlier emitters; an empty mesh
        // takes 16383 quads.
        if (vertices.size() + 4 > kMaxVertices) return;
        const Particle& p = pool_[size_t(i)];
        const Color colour = DrawColor(p);
        if (colour.a <= 0.002f) continue;
        const int frame = DrawFrame(p);
        // A frame number outside the sheet draws the nearest end frame.
        const ParticleFrame& f = frames.empty() ? whole : frames[size_t(std::clamp(frame, 0, int(frames.size()) - 1))];
        Vec2 corners[4];
        Corners(p, f.shape, corners);
        const Rect& uv = f.uv;
        const Vec2 uvs[4] = {
            {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
        const Color32 c32 = Color32::From(colour);
        const auto first = uint16_t(vertices.size());
        for (int k = 0; k < 4; ++k)
            vertices.push_back({corners[k], uvs[k], c32});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(uint16_t(first + k));
    }
}

} // namespace eng
