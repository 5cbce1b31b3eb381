#include "engine/particles/particle_system.h"

#include <algorithm>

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
            sheet.frames.push_back({{float(column) * w, 1.0f - float(row + 1) * h, w, h}, {-0.5f, -0.5f, 1, 1}});
    return sheet;
}

namespace {

/// Alpha at or below this (of 255) counts as nothing to show: the faint rim of a soft glow is not worth its
/// fill.
constexpr uint8_t kInvisibleAlpha = 6;

/// The box round the pixels with alpha above kInvisibleAlpha in cell (x0, y0, w, h) of `image` (rows from the bottom),
/// one pixel wider on every side within the cell; false when the cell is empty.
bool VisibleBox(const Image& image, int x0, int y0, int w, int h, int (&box)[4]) {
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.GetPixel32(x0 + x, y0 + y).a > kInvisibleAlpha) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) return false;
    box[0] = std::max(minX - 1, 0), box[1] = std::max(minY - 1, 0);
    box[2] = std::min(maxX + 2, w), box[3] = std::min(maxY + 2, h);
    return true;
}

} // namespace

ParticleSheet ParticleSheet::TrimmedGrid(std::shared_ptr<Texture> texture, const Image& image, int columns, int rows) {
    ParticleSheet sheet = Grid(std::move(texture), columns, rows);
    if (columns <= 0 || rows <= 0 || image.width() < columns || image.height() < rows) return sheet;
    const int cw = image.width() / columns, ch = image.height() / rows;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Image rows count from the bottom; frame rows from the top.
            const int x0 = column * cw, y0 = (rows - 1 - row) * ch;
            int box[4];
            if (!VisibleBox(image, x0, y0, cw, ch, box)) continue;
            ParticleFrame& f = sheet.frames[size_t(row * columns + column)];
            const float iw = float(image.width()), ih = float(image.height());
            f.uv = {float(x0 + box[0]) / iw, float(y0 + box[1]) / ih, float(box[2] - box[0]) / iw,
                    float(box[3] - box[1]) / ih};
            f.shape = {float(box[0]) / float(cw) - 0.5f, float(box[1]) / float(ch) - 0.5f,
                       float(box[2] - box[0]) / float(cw), float(box[3] - box[1]) / float(ch)};
        }
    return sheet;
}

ParticleSheet ParticleSheet::FromSprites(std::span<const std::shared_ptr<Sprite>> sprites) {
    ParticleSheet sheet;
    for (const auto& sprite : sprites) {
        if (!sprite || !sprite->texture()) continue;
        if (!sheet.texture) sheet.texture = sprite->texture();
        if (sprite->texture() != sheet.texture) continue;
        // The particle's size is the sprite's longer side; the shorter keeps the sprite's proportions.
        const Vec2 px = sprite->rect().size();
        const float longer = std::max(px.x, px.y);
        const Vec2 share = longer > 0 ? px / longer : Vec2{1, 1};
        sheet.frames.push_back({sprite->uvRect(), {-share.x / 2, -share.y / 2, share.x, share.y}});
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
    for (const ParticleEmitter& e : emitters_)
        alive += e.aliveCount();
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
    for (size_t i = 0; i < emitters_.size(); ++i)
        emitters_[i].Restart(lastSeed_ + 0x9E3779B97F4A7C15ull * (i + 1));
    SetVerticesDirty();
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    UpdateFrames();
    for (ParticleEmitter& e : emitters_)
        e.Step(dt);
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
    for (ParticleEmitter& e : emitters_)
        e.SetFrame(frame);
}

void ParticleSystem::OnEnable() {
    Restart();
}

void ParticleSystem::OnDisable() {
    for (ParticleEmitter& e : emitters_)
        e.Clear();
    SetVerticesDirty();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::OnPopulateMesh(UIMesh& mesh) {
    for (const ParticleEmitter& e : emitters_)
        e.AppendQuads(mesh.vertices, mesh.indices, sheet_.frames);
}

} // namespace eng
