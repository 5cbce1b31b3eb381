// One frame of 100 skeletons of 40 bones and 30 slots (20 regions, 10 weighted meshes), each with two tracks
// mixing (track 0 from "walk" to "run", track 1 from "wave" to "nod", mixes long enough never to finish):
// AnimationState update and apply, world transforms, and the vertices of every slot.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "bench/skeleton/counting_new.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_mesh.h"

namespace eng {
namespace {

// The first kMeshes slots carry meshes and the rest carry regions, so kMeshes must not exceed
// kSlots. AtlasText has room for 64 cells on its page, which bounds kSlots.
constexpr int kSkeletons = 100, kBones = 40, kSlots = 30, kMeshes = 10;

// Lays out one 100 x 100 region per slot in cells of 128 pixels, eight to a row: r10 lands at
// 256,128. The names r0, r1, ... must match the "path" values SkeletonText writes.
std::string AtlasText() {
    std::string t = "bench.png\nsize: 1024,1024\nfilter: Linear,Linear\n";
    for (int i = 0; i < kSlots; ++i)
        t += "r" + std::to_string(i) + "\n  bounds: " + std::to_string((i % 8) * 128) + "," +
             std::to_string((i / 8) * 128) + ",100,100\n";
    return t;
}

// The bezier's control points sit at one and two thirds of the time, each at its nearer key's
// value, so the motion eases in and out. From -20 at 0 s to 20 at 0.25 s this gives
// [0.0833333,-20,0.166667,20].
std::string Curve(float t0, float v0, float t1, float v1) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%g,%g,%g,%g]", t0 + (t1 - t0) / 3, v0, t1 - (t1 - t0) / 3, v1);
    return buf;
}

/// Keys every bone's rotation (bezier) and translation (linear), and every slot's colour, over `duration`.
std::string AnimationJson(float duration, float amplitude) {
    std::string a = "{\"bones\":{";
    // Starts at 1, so the root b0 gets no timelines. The loop also relies on this for its commas:
    // b1 is the first entry.
    for (int b = 1; b < kBones; ++b) {
        float r = amplitude * float(1 + b % 5);
        a += std::string(b > 1 ? "," : "") + "\"b" + std::to_string(b) + "\":{\"rotate\":[";
        for (int k = 0; k < 4; ++k) {
            // Each segment swings from one extreme to the other, and v1 equals the next key's v0.
            // The fourth segment ends at -r, where the first began, so the rotation loops without
            // a jump.
            float t0 = duration * float(k) / 4, t1 = duration * float(k + 1) / 4, v0 = k % 2 ? r : -r, v1 = -v0;
            a += "{\"time\":" + std::to_string(t0) + ",\"value\":" + std::to_string(v0) +
                 ",\"curve\":" + Curve(t0, v0, t1, v1) + "},";
        }
        // The closing key has no curve because no segment follows it.
        a += "{\"time\":" + std::to_string(duration) + ",\"value\":" + std::to_string(-r) + "}],\"translate\":[";
        a += "{\"time\":0},{\"time\":" + std::to_string(duration / 2) +
             ",\"x\":3,\"y\":2},{\"time\":" + std::to_string(duration) + "}]}";
    }
    a += "},\"slots\":{";
    for (int s = 0; s < kSlots; ++s)
        a += std::string(s ? "," : "") + "\"s" + std::to_string(s) +
             "\":{\"rgba\":[{\"time\":0,\"color\":\"ffffffff\"},{\"time\":" + std::to_string(duration) +
             ",\"color\":\"ffc0c0ff\"}]}";
    return a + "}}";
}

// Builds the whole rig as JSON text. Bones b, slots s, attachments a and atlas regions r are tied
// together only by these generated names, so a change to one pattern must be made wherever it is
// used.
std::string SkeletonText() {
    std::string j = "{\"bones\":[{\"name\":\"b0\"}";
    // The tree is binary: b1 and b2 hang from b0, b39 from b19. A parent's index is always lower
    // than its child's, so parents are listed first. Rotations stay within -45 to 44 degrees; b1
    // gets -8.
    for (int b = 1; b < kBones; ++b) // a tree: each bone under one of the previous few
        j += ",{\"name\":\"b" + std::to_string(b) + "\",\"parent\":\"b" + std::to_string((b - 1) / 2) +
             "\",\"length\":20,\"x\":" + std::to_string(10 + b % 7) +
             ",\"rotation\":" + std::to_string((b * 37) % 90 - 45) + "}";
    j += "],\"slots\":[";
    for (int s = 0; s < kSlots; ++s)
        j += std::string(s ? "," : "") + "{\"name\":\"s" + std::to_string(s) + "\",\"bone\":\"b" +
             std::to_string(1 + s % (kBones - 1)) + "\",\"attachment\":\"a" + std::to_string(s) + "\"}";
    j += "],\"skins\":[{\"name\":\"default\",\"attachments\":{";
    for (int s = 0; s < kSlots; ++s) {
        j += std::string(s ? "," : "") + "\"s" + std::to_string(s) + "\":{\"a" + std::to_string(s) + "\":";
        if (s < kMeshes) { // a 4 x 4 grid weighted over the slot's bone and its parent
            // Must repeat the bone choice of the slot list and the parent formula of the bone
            // list, or the mesh would be weighted to unrelated bones. Slot 9 gives bone 10 and
            // parent 4.
            int bone = 1 + s % (kBones - 1), parent = (bone - 1) / 2;
            std::string uvs, tris, verts;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    uvs +=
                        std::string(uvs.empty() ? "" : ",") + std::to_string(x / 3.0) + "," + std::to_string(y / 3.0);
                    float w = float(x) / 3;
                    // A weighted vertex is its bone count, then index, x, y and weight for each
                    // bone. The weights add up to 1 and shift across the grid: column 0 follows
                    // the parent alone, column 3 the slot's bone alone, column 1 one third bone
                    // and two thirds parent.
                    verts += std::string(verts.empty() ? "" : ",") + "2," + std::to_string(bone) + "," +
                             std::to_string(x * 10) + "," + std::to_string(y * 10) + "," + std::to_string(w) + "," +
                             std::to_string(parent) + "," + std::to_string(x * 10 + 5) + "," + std::to_string(y * 10) +
                             "," + std::to_string(1 - w);
                    // Vertices of the last row and column start no cell, leaving 9 cells of two
                    // triangles each. For x = 1, y = 1, i is 5 and the triangles are 5,6,10 and
                    // 10,9,5.
                    if (x < 3 && y < 3) {
                        int i = y * 4 + x;
                        tris += std::string(tris.empty() ? "" : ",") + std::to_string(i) + "," + std::to_string(i + 1) +
                                "," + std::to_string(i + 5) + "," + std::to_string(i + 5) + "," +
                                std::to_string(i + 4) + "," + std::to_string(i);
                    }
                }
            // The hull is 12 because 4 of the 16 grid vertices lie inside the outline.
            j += "{\"type\":\"mesh\",\"path\":\"r" + std::to_string(s) + "\",\"uvs\":[" + uvs + "],\"triangles\":[" +
                 tris + "],\"vertices\":[" + verts + "],\"hull\":12}}";
        } else {
            j += "{\"path\":\"r" + std::to_string(s) + "\",\"x\":5,\"width\":40,\"height\":30}}";
        }
    }
    j += "}}],\"animations\":{\"walk\":" + AnimationJson(1.0f, 10) + ",\"run\":" + AnimationJson(0.6f, 20) +
         ",\"wave\":" + AnimationJson(0.8f, 15) + ",\"nod\":" + AnimationJson(1.2f, 5) + "}}";
    return j;
}

// Owns the rig and everything a frame touches. The three vectors share one index: skeleton i is
// posed by state i and built by mesh builder i, which is kept between frames.
struct Scene {
    std::shared_ptr<SkeletonData> data;
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    std::vector<SkeletonMeshBuilder> meshes{kSkeletons};
    size_t vertices = 0;

    Scene() {
        auto atlas = Atlas::Parse(AtlasText(), "", {.loadTextures = false});
        data = SkeletonJson::Parse(SkeletonText(), {atlas});
        if (!data) std::abort();
        auto stateData = std::make_shared<AnimationStateData>(data);
        for (int i = 0; i < kSkeletons; ++i) {
            skeletons.push_back(std::make_unique<Skeleton>(data));
            states.push_back(std::make_unique<AnimationState>(stateData));
            AnimationState& s = *states.back();
            s.SetAnimation(0, "walk", true);
            s.SetAnimation(1, "wave", true);
            // Spreads the skeletons over ten phases, 0 to 0.9 s, before the switch to the second
            // pair of animations, so they do not all sample the same keys.
            s.Update(0.1f * float(i % 10));
            s.SetAnimation(0, "run", true, 1e6f); // mixing for the whole run
            s.SetAnimation(1, "nod", true, 1e6f);
        }
        // 120 frames are 2 s of animation, longer than the longest loop (1.2 s).
        for (int f = 0; f < 120; ++f)
            Frame(); // warm up: every buffer at its size
    }
    void Frame() {
        vertices = 0;
        for (int i = 0; i < kSkeletons; ++i) {
            AnimationState& s = *states[size_t(i)];
            Skeleton& k = *skeletons[size_t(i)];
            // The order matters: the time advances, the pose is applied to the bones, world
            // transforms follow from that pose, and the mesh is built from those transforms.
            s.Update(1.0f / 60);
            s.Apply(k);
            k.UpdateWorldTransform();
            meshes[size_t(i)].Build(k);
            vertices += meshes[size_t(i)].vertices().size();
        }
    }
};

void BM_SkeletonFrame(benchmark::State& state) {
    // Built before the timed loop, so parsing and warm-up stay out of the measurement.
    Scene scene;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.vertices);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSkeletons);
    // The rate divides by the elapsed seconds and the inversion turns that into time per skeleton;
    // the 1e-6 makes it microseconds. 1000 iterations in 0.5 s give 0.1 / 0.5 = 0.2, inverted 5
    // us.
    state.counters["us_per_skeleton"] = benchmark::Counter(double(state.iterations()) * kSkeletons * 1e-6,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["vertices"] = double(scene.vertices) / kSkeletons;
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

/// The frame callgrind counts (toggled on by name).
__attribute__((noinline)) void MeasuredSkeletonFrame(Scene& scene) {
    scene.Frame();
}

} // namespace
} // namespace eng

int main(int argc, char** argv) {
    // This mode bypasses the benchmark library and runs a single warmed-up frame, so its counts
    // are not mixed with the library's own work.
    if (argc > 1 && std::strcmp(argv[1], "--one-frame") == 0) {
        eng::Scene scene;
        // Read after the scene is built, so only the measured frame's allocations show in the
        // difference.
        long before = bench::allocations.load();
        eng::MeasuredSkeletonFrame(scene);
        std::printf("one frame: %d skeletons, %zu vertices, %ld heap allocations\n", eng::kSkeletons, scene.vertices,
                    bench::allocations.load() - before);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
