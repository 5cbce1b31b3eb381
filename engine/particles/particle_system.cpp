#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace eng {

ParticleSheet ParticleSheet::Grid(std::shared_ptr<Texture> texture, int columns, int rows) {
    ParticleSheet sheet;
    sheet.texture = std::move(texture);
    if (columns <= 0 || rows <= 0) return sheet;
    const float w = 1.0f / float(columns), h = 1.0f / float(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            sheet.frames.push_back({float(column) * w, 1.0f - float(row + 1) * h, w, h});
    return sheet;
}

ParticleSheet ParticleSheet::FromSprites(std::span<const std::shared_ptr<Sprite>> sprites) {
    ParticleSheet sheet;
    for (const auto& sprite : sprites) {
        if (!sprite || !sprite->texture()) continue;
        if (!sheet.texture) sheet.texture = sprite->texture();
        if (sprite->texture() == sheet.texture) sheet.frames.push_back(sprite->uvRect());
    }
    return sheet;
}

ParticleSystem::ParticleSystem() {
    SetRaycastTarget(false);
}

int ParticleSystem::AddEmitter(EmitterSettings settings) {
    emitters_.emplace_back(std::move(settings));
    return int(emitters_.size()) - 1;
}

int ParticleSystem::aliveCount() const {
    int alive = 0;
    for (const ParticleEmitter& e : emitters_) alive += e.aliveCount();
    return alive;
}

void ParticleSystem::SetSheet(ParticleSheet sheet) {
    sheet_ = std::move(sheet);
    SetVerticesDirty();
}

void ParticleSystem::Restart() {
    lastSeed_ = seed != 0 ? seed : (uint64_t(Random::NextU32()) << 32 | Random::NextU32());
    // Each emitter gets its own stream of the one seed, so adding an emitter leaves the others' particles as
    // they were.
    UpdateFrames();
    for (size_t i = 0; i < emitters_.size(); ++i) emitters_[i].Restart(lastSeed_ + 0x9E3779B97F4A7C15ull * (i + 1));
    SetVerticesDirty();
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    UpdateFrames();
    for (ParticleEmitter& e : emitters_) e.Step(dt);
    // Death bursts: a dying particle of one emitter emits into another at its place.
    for (ParticleEmitter& e : emitters_) {
        const ParticleDeathBurst& burst = e.settings().onDeath;
        const bool valid = burst.emitter >= 0 && burst.emitter < int(emitters_.size()) && burst.count > 0;
        if (valid)
            for (const ParticleDeath& death : e.deaths())
                emitters_[size_t(burst.emitter)].EmitAt(burst.count, death.position,
                                                        burst.inheritColor ? &death.color : nullptr);
        e.TakeDeaths();
    }
    SetVerticesDirty();
}

void ParticleSystem::UpdateFrames() {
    const RectTransform* rt = rectTransform();
    const Rect frame = rt ? rt->rect() : Rect{};
    for (ParticleEmitter& e : emitters_) e.SetFrame(frame);
}

void ParticleSystem::OnEnable() {
    Restart();
}

void ParticleSystem::OnDisable() {
    for (ParticleEmitter& e : emitters_) e.Clear();
    SetVerticesDirty();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::OnPopulateMesh(UIMesh& mesh) {
    for (const ParticleEmitter& e : emitters_) e.AppendQuads(mesh.vertices, mesh.indices, sheet_.frames);
}

} // namespace eng
