/*
 * Draws an animated skeleton on a UI canvas by turning its pose into a mesh and giving that mesh
 * out batch by batch. Enabling registers the graphic with the skeleton system; SkeletonUpdate
 * steps the player and, when Step reports true, RebuildMesh refills mesh_, which the graphic and
 * its parts share. Geometry leaves through OnPopulateMesh: the graphic takes batch 0, and a part
 * asks its owner for the batch at its own index. A batch whose blend mode differs from its
 * material's gets a cached clone.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace eng {

bool SkeletonGraphic::Initialize(std::shared_ptr<const SkeletonData> data) {
    bool ok = InitializePlayer(std::move(data));
    if (ok) RebuildMesh();
    return ok;
}

void SkeletonGraphic::OnEnable() {
    SkeletonSystem::Add(this);
}
void SkeletonGraphic::OnDisable() {
    SkeletonSystem::Remove(this);
}

void SkeletonGraphic::SkeletonUpdate(float deltaTime) {
    if (Step(deltaTime)) RebuildMesh();
}

void SkeletonGraphic::RebuildMesh() {
    Skeleton* s = player_.skeleton();
    if (!s) return;
    mesh_.Build(*s, Affine2::Scale({meshScale, meshScale}));
    SetVerticesDirty();
    // One graphic per run: this one draws the first, parts the others.
    const size_t runs = mesh_.batches().size();
    // RebuildMesh adds parts and does not remove them: with 3 runs and no parts yet, this makes
    // those with index 1 and 2. A later pose with fewer runs keeps them for reuse.
    while (parts_.size() + 1 < runs) {
        GameObject* go = GameObject::CreateUI("SkeletonPart " + std::to_string(parts_.size() + 1), transform());
        go->rectTransform()->SetSizeDelta({0, 0});
        go->rectTransform()->SetAnchors(rectTransform() ? rectTransform()->pivot() : Vec2{0.5f, 0.5f},
                                        rectTransform() ? rectTransform()->pivot() : Vec2{0.5f, 0.5f});
        go->transform()->SetSiblingIndex(int(parts_.size()));
        auto* part = go->AddComponent<SkeletonGraphicPart>();
        part->owner_ = this;
        part->index_ = parts_.size() + 1;
        part->SetRaycastTarget(false);
        parts_.push_back(part);
    }
    // Parts without a batch are refreshed too: past the last batch MaterialFor gives null and
    // FillBatch adds nothing, so they do not keep the picture of an earlier pose.
    for (auto& p : parts_)
        if (SkeletonGraphicPart* part = p.get()) {
            part->SetVerticesDirty();
            part->SetMaterial(MaterialFor(part->index_, part->variant_));
        }
    SetMaterial(MaterialFor(0, variant_));
}

std::shared_ptr<Material> SkeletonGraphic::MaterialFor(size_t index, BlendVariant& variant) const {
    const auto& batches = mesh_.batches();
    if (index >= batches.size() || !batches[index].material) return nullptr;
    const std::shared_ptr<Material>& source = *batches[index].material;
    BlendMode blend = batches[index].state.blend;
    // The source material is shared as it is when its blend mode already fits; a clone is made
    // just for a batch that differs.
    if (!source || source->blendMode() == blend) return source;
    // The canvas draws a graphic with its material's blend mode: keep a copy with the slot's.
    if (!variant.material || variant.source != source.get() || variant.sourceVersion != source->version() ||
        variant.material->blendMode() != blend) {
        variant.material = source->Clone();
        variant.material->SetBlendMode(blend);
        variant.source = source.get();
        variant.sourceVersion = source->version();
    }
    return variant.material;
}

void SkeletonGraphic::FillBatch(size_t index, UIMesh& out) const {
    const auto& batches = mesh_.batches();
    if (index >= batches.size()) return;
    const SkeletonBatch& b = batches[index];
    auto v = mesh_.BatchVertices(b);
    auto i = mesh_.BatchIndices(b);
    out.vertices.assign(v.begin(), v.end());
    out.indices.assign(i.begin(), i.end());
}

void SkeletonGraphic::OnPopulateMesh(UIMesh& mesh) {
    FillBatch(0, mesh);
}

const Texture* SkeletonGraphic::mainTexture() const {
    const auto& batches = mesh_.batches();
    return batches.empty() ? nullptr : batches[0].state.texture;
}

void SkeletonGraphicPart::OnPopulateMesh(UIMesh& mesh) {
    if (SkeletonGraphic* owner = owner_.get()) owner->FillBatch(index_, mesh);
}

const Texture* SkeletonGraphicPart::mainTexture() const {
    SkeletonGraphic* owner = owner_.get();
    if (!owner) return nullptr;
    const auto& batches = owner->mesh_.batches();
    return index_ < batches.size() ? batches[index_].state.texture : nullptr;
}

} // namespace eng
