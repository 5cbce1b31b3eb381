// skeleton-probe: loads a rig (Spine 4.2 JSON + text atlas, no GL needed), plays an animation and prints the
// bones' world transforms, the slots' attachments (by name), colours and world vertices, and the draw order at
// the requested times (double precision, stepped from one to the next). --loop loops A, and A2 with it when
// --from is given.
//
//   skeleton-probe --skeleton F --atlas F [--skin S] --animation A [--loop] [--from A2 --mix D]
//                  --times t1,t2,...
//
// Exit codes: 0 printed, 1 the files could not be loaded (one line on stderr), 2 bad flags.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"

namespace {

using ordered_json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: skeleton-probe --skeleton F --atlas F [--skin S] --animation A [--loop] [--from A2 --mix D] "
    "--times t1,t2,...";

// Filled by main's argument loop. hasMix is separate from mix because a mix of 0 seconds is a
// legal value. times holds finite, non-negative values that never decrease, which the stepping
// loop relies on.
struct Flags {
    std::string skeleton, atlas, skin, animation, from;
    bool loop = false;
    bool hasMix = false;
    float mix = 0;
    std::vector<double> times;
};

// Returns the exit code for bad flags, so main can report a problem and leave in one return
// statement.
int Usage(const std::string& problem) {
    std::cerr << "skeleton-probe: " << problem << "\n" << kUsage << "\n";
    return 2;
}

// Takes the text only if strtod consumed all of it: "1.5x" and "" fail, and so do "inf", "nan" and
// an overflowing "1e999". Leading spaces pass, so "0, 0.5" works as a time list. out is
// overwritten even on failure.
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// The 1e30 bound keeps the narrowing cast within float's range (about 3.4e38). Unlike ParseNumber,
// it leaves out untouched on failure.
bool ParseFloat(const std::string& s, float& out) {
    double d = 0;
    if (!ParseNumber(s, d) || std::fabs(d) > 1e30) return false;
    out = float(d);
    return true;
}

// Keeps five decimals, which hides float noise: 0.1f widened to double is 0.10000000149 and comes
// out as 0.1. A tiny negative such as -0.000001 becomes -0.0.
double Round(double v) {
    return std::round(double(v) * 1e5) / 1e5;
}

// With n == 0 it returns an empty array and never reads v, so the data() of an empty vector is
// fine here.
ordered_json Numbers(const float* v, size_t n) {
    ordered_json a = ordered_json::array();
    for (size_t i = 0; i < n; ++i)
        a.push_back(Round(v[i]));
    return a;
}

// Only reads the pose, so the caller must have applied the animation and updated the world
// transforms first. Bones and slots print in the skeleton's own order because ordered_json keeps
// insertion order.
ordered_json Frame(double t, const eng::Skeleton& skeleton) {
    ordered_json frame;
    frame["t"] = Round(t);
    ordered_json bones = ordered_json::object();
    for (const eng::Bone& b : skeleton.bones()) {
        const float m[6] = {b.a, b.b, b.c, b.d, b.worldX, b.worldY};
        bones[b.data().name] = Numbers(m, 6);
    }
    frame["bones"] = std::move(bones);
    ordered_json slots = ordered_json::object();
    std::vector<float> world;
    for (const eng::Slot& s : skeleton.slots()) {
        ordered_json slot;
        const eng::Attachment* a = s.attachment().get();
        slot["attachment"] = a ? ordered_json(a->name) : ordered_json(nullptr);
        const float color[4] = {s.color.r, s.color.g, s.color.b, s.color.a};
        slot["color"] = Numbers(color, 4);
        // The buffer is shared by all slots. Without this clear, a slot with no attachment would
        // print the previous slot's vertices.
        world.clear();
        if (a && a->type() == eng::AttachmentType::Region) {
            // Four corners, each an x and a y.
            world.resize(8);
            static_cast<const eng::RegionAttachment*>(a)->ComputeWorldVertices(s.bone(), world.data());
        } else if (a && a->type() == eng::AttachmentType::Point) {
            eng::Vec2 p = static_cast<const eng::PointAttachment*>(a)->ComputeWorldPosition(s.bone());
            world = {p.x, p.y};
        } else if (a) {
            // Whatever is neither a region nor a point is cast unchecked, so an attachment type
            // that does not derive from VertexAttachment needs its own branch above.
            const auto* v = static_cast<const eng::VertexAttachment*>(a);
            world.resize(size_t(v->worldVerticesLength()));
            v->ComputeWorldVertices(skeleton, s, 0, v->worldVerticesLength(), world.data());
        }
        slot["vertices"] = Numbers(world.data(), world.size());
        slots[s.data().name] = std::move(slot);
    }
    frame["slots"] = std::move(slots);
    ordered_json order = ordered_json::array();
    for (const eng::Slot* s : skeleton.drawOrder())
        order.push_back(s->data().name);
    frame["drawOrder"] = std::move(order);
    return frame;
}

} // namespace

int main(int argc, char** argv) {
    Flags f;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Consumes the next argument by moving i past it, and fails only at the end of the line. A
        // following flag is taken as the value too: "--skin --loop" asks for a skin named
        // "--loop".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--skeleton") {
            if (!value(f.skeleton)) return Usage("--skeleton needs a file");
        } else if (arg == "--atlas") {
            if (!value(f.atlas)) return Usage("--atlas needs a file");
        } else if (arg == "--skin") {
            if (!value(f.skin)) return Usage("--skin needs a name");
        } else if (arg == "--animation") {
            if (!value(f.animation)) return Usage("--animation needs a name");
        } else if (arg == "--from") {
            if (!value(f.from)) return Usage("--from needs an animation name");
        } else if (arg == "--loop") {
            f.loop = true;
        } else if (arg == "--mix") {
            if (!value(v) || !ParseFloat(v, f.mix) || f.mix < 0) return Usage("--mix needs seconds >= 0");
            f.hasMix = true;
        } else if (arg == "--times") {
            if (!value(v)) return Usage("--times needs a list");
            std::stringstream list(v);
            std::string item;
            // An empty item, as in "1,,2", is refused by ParseNumber, while a trailing comma
            // yields no item and is accepted. A second --times appends to the first list and must
            // continue from its last time.
            while (std::getline(list, item, ',')) {
                double t;
                if (!ParseNumber(item, t) || t < 0) return Usage("bad time '" + item + "'");
                if (!f.times.empty() && t < f.times.back()) return Usage("times must not decrease");
                f.times.push_back(t);
            }
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "\n";
            return 0;
        } else {
            return Usage("unknown flag '" + arg + "'");
        }
    }
    if (f.skeleton.empty() || f.atlas.empty() || f.animation.empty() || f.times.empty())
        return Usage("--skeleton, --atlas, --animation and --times are required");
    // True when exactly one of the two was given: with --from alone it compares false with true,
    // with neither it compares true with true.
    if (f.from.empty() != !f.hasMix) return Usage("--from and --mix go together");

    // Set before loading so that log lines go to stderr and stdout carries nothing but the JSON.
    eng::Log::SetSink([](eng::LogLevel, const std::string& line) { std::cerr << line << "\n"; });
    std::string error;
    auto atlas = eng::Atlas::Load(f.atlas, {.loadTextures = false}, &error);
    if (!atlas) return 1;
    auto data = eng::SkeletonJson::Load(f.skeleton, {atlas}, {}, &error);
    if (!data) return 1;
    eng::Skeleton skeleton(data);
    if (!f.skin.empty() && !skeleton.SetSkin(f.skin)) return 1;
    // Comes after the skin is chosen, since in Spine's model a slot's setup attachment is looked
    // up through the active skin.
    skeleton.SetSlotsToSetupPose();
    auto stateData = std::make_shared<eng::AnimationStateData>(data);
    eng::AnimationState state(stateData);
    if (!f.from.empty()) {
        if (!state.SetAnimation(0, f.from, f.loop)) return 1;
        // Poses A2 once at time 0 before A replaces it. In the Spine runtimes an entry that was
        // never applied is dropped instead of mixed out, so the mix needs this call.
        state.Apply(skeleton);
        if (!state.SetAnimation(0, f.animation, f.loop, f.mix)) return 1;
    } else if (!state.SetAnimation(0, f.animation, f.loop)) {
        return 1;
    }

    ordered_json out;
    out["frames"] = ordered_json::array();
    // Times are double precision, as a game's clock gives them; key times are the file's single-precision ones.
    double now = 0;
    for (double t : f.times) {
        // Update takes the time passed, not the absolute time: 0.5,0.5,1.25 gives steps of 0.5, 0
        // and 0.75.
        state.Update(t - now);
        skeleton.Update(t - now);
        now = t;
        state.Apply(skeleton);
        // Must follow Apply, which sets the pose these world transforms are computed from, and
        // precede Frame, which prints them.
        skeleton.UpdateWorldTransform();
        out["frames"].push_back(Frame(t, skeleton));
    }
    // Written once, after the last frame, as a single line.
    std::cout << out.dump() << "\n";
    return 0;
}
