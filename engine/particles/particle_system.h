#pragma once
// ParticleSystem: a UI graphic that runs a few particle emitters (particle_emitter.h) and draws all their
// particles as one mesh with one texture, so a whole effect is one batch, one draw call, whatever the number
// of particles. The texture is a sprite sheet: a grid of equal frames or the regions of an atlas (sprites
// that share one page). Local units are the canvas units of the object's rectangle, centred on its pivot.
//
//     auto* fx = go->AddComponent<ParticleSystem>();            // go: a UI object under a canvas
//     fx->SetSheet(ParticleSheet::Grid(texture, 4, 2));         // 8 frames
//     int sparks = fx->AddEmitter(sparkSettings);
//     EmitterSettings rocket = ...; rocket.onDeath = {sparks, 40};
//     fx->AddEmitter(rocket);
//     go->SetActive(true);                                      // starts from empty, freshly seeded
//
// Time: each Update steps the emitters by Time::deltaTime, the scaled frame time, so the effect stands still
// while the game is paused (time scale 0) and follows --fixed-dt exactly. Seeds: `seed` 0 (the default) draws
// a fresh seed from eng::Random at every start, so runs under --seed repeat; any other value replays the same
// particles at every start. Deactivated, the system neither steps nor draws (its pool is emptied); an active
// system with no particle alive draws nothing either.
#include <memory>
#include <span>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

/// A texture and its frames.
struct ParticleSheet {
    std::shared_ptr<Texture> texture;
    std::vector<ParticleFrame> frames;

    /// `columns` x `rows` equal frames, numbered left to right from the top row.
    static ParticleSheet Grid(std::shared_ptr<Texture> texture, int columns, int rows);
    /// The same grid over `image` (the texture's pixels), each frame cut to the box round its visible pixels
    /// (alpha above 6 of 255, one pixel of margin kept for filtering): a particle then fills only what shows. An
    /// empty cell keeps its whole square.
    static ParticleSheet TrimmedGrid(std::shared_ptr<Texture> texture, const Image& image, int columns, int rows);
    /// The sprites' regions (atlas regions of one page), in order, each keeping its proportions inside the
    /// particle's square; sprites on another texture than the first one's are left out.
    static ParticleSheet FromSprites(std::span<const std::shared_ptr<Sprite>> sprites);
};

class ParticleSystem : public Graphic {
public:
    ParticleSystem();

    /// Adds an emitter (its pool is allocated here) and returns its index for death bursts.
    int AddEmitter(EmitterSettings settings);
    ParticleEmitter& emitter(int index) { return emitters_[size_t(index)]; }
    const std::vector<ParticleEmitter>& emitters() const { return emitters_; }
    int aliveCount() const;

    void SetSheet(ParticleSheet sheet);
    const ParticleSheet& sheet() const { return sheet_; }
    const Texture* mainTexture() const override { return sheet_.texture.get(); }

    /// Empties every pool and starts the clocks and bursts again (what becoming active does).
    void Restart();
    /// One step of every emitter, death bursts handed on (what Update does with Time::deltaTime).
    void Simulate(float dt);

    /// 0: a fresh seed from eng::Random at every start.
    uint64_t seed = 0;
    /// The seed the last start used.
    uint64_t lastSeed() const { return lastSeed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    /// Hands the rectangle to the emitters whose area is a part of it.
    void UpdateFrames();

    std::vector<ParticleEmitter> emitters_;
    ParticleSheet sheet_;
    uint64_t lastSeed_ = 0;
};

} // namespace eng
