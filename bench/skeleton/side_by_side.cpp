// skeleton_side_by_side: our half of the side-by-side with the format's JavaScript runtime
// (side_by_side.mjs does the same work there; compare.sh runs both and compares). For each rig, `count`
// skeletons (the rig's first skin, each on its own animation, changing to the next every 1.5 s with a mix of
// 0.25 s)
// play 120 untimed frames, then `frames` frames of 1/60 s; each frame is timed in three stages over all skeletons:
// update + apply, world transforms, world vertices with clipping. Prints per rig
//   RIG ns_apply NS ns_world NS ns_vertices NS ns_total NS allocations N
// (the median frame's nanoseconds per stage and in all)
// and writes the last frame's world vertices (x, y per vertex, draw order, slot by slot) and the area the
// clipped triangles cover, per skeleton, to OUT/RIG.ours.txt.
//   skeleton_side_by_side CONTENT_DIR OUT_DIR [FRAMES=600] [COUNT=50] [RIG...]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "bench/skeleton/counting_new.h"
#include "engine/base/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_clipping.h"
#include "engine/skeleton/skeleton_json.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 3, 0};
constexpr int kWarmUp = 120;
/// Every skeleton changes animation every kSwitch frames (at its own phase), mixing over kMix seconds.
constexpr int kSwitch = 90;
constexpr float kMix = 0.25f;

/// World vertices and clipping of one skeleton, with buffers kept between frames.
struct VertexPass {
    eng::SkeletonClipping clipper;
    std::vector<float> world;
    std::vector<float> all;
    double clippedArea = 0;

    void Run(const eng::Skeleton& skeleton, bool keep) {
        clipper.ClipEnd();
        clippedArea = 0;
        if (keep) all.clear();
        for (const eng::Slot* slot : skeleton.drawOrder()) {
            const eng::Attachment* a = slot->attachment().get();
            if (!a) {
                clipper.ClipEnd(*slot);
                continue;
            }
            const float* uvs = nullptr;
            const uint16_t* triangles = nullptr;
            size_t indexCount = 0;
            int floats = 0;
            if (a->type() == eng::AttachmentType::Region) {
                const auto& r = static_cast<const eng::RegionAttachment&>(*a);
                world.resize(8);
                r.ComputeWorldVertices(slot->bone(), world.data());
                uvs = r.uvs, triangles = kQuad, indexCount = 6, floats = 8;
            } else if (a->type() == eng::AttachmentType::Mesh) {
                const auto& m = static_cast<const eng::MeshAttachment&>(*a);
                floats = m.worldVerticesLength();
                world.resize(size_t(floats));
                m.ComputeWorldVertices(skeleton, *slot, 0, floats, world.data());
                uvs = m.uvs.data(), triangles = m.topology->triangles.data(), indexCount = m.topology->triangles.size();
            } else if (a->type() == eng::AttachmentType::Clipping) {
                clipper.ClipStart(skeleton, *slot, static_cast<const eng::ClippingAttachment&>(*a));
                continue;
            }
            if (floats > 0) {
                if (keep) all.insert(all.end(), world.begin(), world.begin() + floats);
                if (clipper.isClipping()) {
                    clipper.ClipTriangles(world.data(), triangles, indexCount, uvs);
                    if (keep)
                        clippedArea += Area(clipper.clippedVertices().data(), clipper.clippedTriangles().data(),
                                            clipper.clippedTriangles().size());
                } else if (keep) {
                    clippedArea += Area(world.data(), triangles, indexCount);
                }
            }
            clipper.ClipEnd(*slot);
        }
        clipper.ClipEnd();
    }

    static double Area(const float* v, const uint16_t* t, size_t n) {
        double sum = 0;
        for (size_t i = 0; i + 2 < n; i += 3) {
            const float *p = v + t[i] * 2, *q = v + t[i + 1] * 2, *r = v + t[i + 2] * 2;
            sum += std::fabs(double(q[0] - p[0]) * (r[1] - p[1]) - double(r[0] - p[0]) * (q[1] - p[1])) / 2;
        }
        return sum;
    }
};

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Rig {
    std::shared_ptr<eng::SkeletonData> data;
    std::vector<std::unique_ptr<eng::Skeleton>> skeletons;
    std::vector<std::unique_ptr<eng::AnimationState>> states;
    std::vector<VertexPass> passes;
};

bool Load(const std::string& dir, const std::string& name, int count, Rig& rig) {
    auto atlas = eng::Atlas::Load(dir + "/" + name + ".atlas", {.loadTextures = false});
    if (!atlas) return false;
    rig.data = eng::SkeletonJson::Load(dir + "/" + name + ".json", {atlas});
    if (!rig.data || rig.data->animations.empty()) return false;
    auto stateData = std::make_shared<eng::AnimationStateData>(rig.data);
    const size_t animations = rig.data->animations.size();
    std::string skin;
    for (const auto& s : rig.data->skins)
        if (s->name != "default") {
            skin = s->name;
            break;
        }
    rig.passes.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto skeleton = std::make_unique<eng::Skeleton>(rig.data);
        if (!skin.empty()) skeleton->SetSkin(skin);
        skeleton->SetSlotsToSetupPose();
        auto state = std::make_unique<eng::AnimationState>(stateData);
        state->SetAnimation(0, rig.data->animations[size_t(i) % animations].get(), true);
        state->Update(0.1 * (i % 10));
        state->Apply(*skeleton);
        state->SetAnimation(0, rig.data->animations[size_t(i * 7 + 3) % animations].get(), true, kMix);
        rig.skeletons.push_back(std::move(skeleton));
        rig.states.push_back(std::move(state));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: skeleton_side_by_side CONTENT_DIR OUT_DIR [FRAMES] [COUNT] [RIG...]\n");
        return 2;
    }
    const std::string dir = argv[1], out = argv[2];
    const int frames = argc > 3 ? std::atoi(argv[3]) : 600, count = argc > 4 ? std::atoi(argv[4]) : 50;
    std::vector<std::string> names;
    for (int i = 5; i < argc; ++i)
        names.push_back(argv[i]);
    if (names.empty()) names = {"CharGirl", "CharBoy", "Tailor"};
    eng::Log::SetSink([](eng::LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    for (const std::string& name : names) {
        Rig rig;
        if (!Load(dir, name, count, rig)) {
            std::fprintf(stderr, "skeleton_side_by_side: cannot load %s from %s\n", name.c_str(), dir.c_str());
            return 1;
        }
        // Per frame and stage; the median frame is reported (a busy machine stalls some frames, not most).
        std::vector<double> apply, world, vertices, total;
        for (auto* v : {&apply, &world, &vertices, &total})
            v->reserve(size_t(frames));
        long allocationsDuringFrames = 0;
        // Untimed frames first, so both runtimes are warmed up (Node's compiler, every buffer at its size).
        for (int f = -kWarmUp; f < frames; ++f) {
            const bool last = f + 1 == frames;
            const long before = bench::allocations.load();
            auto t0 = Clock::now();
            for (int i = 0; i < count; ++i) {
                if ((f + kWarmUp + i) % kSwitch == 0) {
                    const size_t next = size_t(i * 7 + 3 + (f + kWarmUp + i) / kSwitch) % rig.data->animations.size();
                    rig.states[size_t(i)]->SetAnimation(0, rig.data->animations[next].get(), true, kMix);
                }
                rig.states[size_t(i)]->Update(1.0 / 60);
                rig.states[size_t(i)]->Apply(*rig.skeletons[size_t(i)]);
            }
            auto t1 = Clock::now();
            for (int i = 0; i < count; ++i) {
                rig.skeletons[size_t(i)]->Update(1.0f / 60);
                rig.skeletons[size_t(i)]->UpdateWorldTransform(eng::Physics::Update);
            }
            auto t2 = Clock::now();
            for (int i = 0; i < count; ++i)
                rig.passes[size_t(i)].Run(*rig.skeletons[size_t(i)], last);
            auto t3 = Clock::now();
            // The first frames size every buffer; after them a frame allocates nothing.
            if (f < 0) continue;
            if (!last) allocationsDuringFrames += bench::allocations.load() - before;
            apply.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
            world.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
            vertices.push_back(std::chrono::duration<double, std::nano>(t3 - t2).count());
            total.push_back(std::chrono::duration<double, std::nano>(t3 - t0).count());
        }
        std::printf("%s ns_apply %.0f ns_world %.0f ns_vertices %.0f ns_total %.0f allocations %ld\n", name.c_str(),
                    Median(apply), Median(world), Median(vertices), Median(total), allocationsDuringFrames);
        std::ofstream file(out + "/" + name + ".ours.txt");
        char buf[64];
        for (const VertexPass& p : rig.passes) {
            std::snprintf(buf, sizeof buf, "area %.4f\n", p.clippedArea);
            file << buf;
            for (float v : p.all) {
                std::snprintf(buf, sizeof buf, "%.4f ", double(v));
                file << buf;
            }
            file << "\n";
        }
    }
    return 0;
}
