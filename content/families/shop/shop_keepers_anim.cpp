// The keepers' animations, written as whole-body poses at key times (as the child rigs' are): how far each
// arm is raised, each leg spread, where the hip is and which face shows. Every animation keys the same bones
// and the eyes and mouth slots, so none inherits a leftover of the one before, and each starts and ends in
// the rest pose, so the idles loop and a tap animation flows into the idle that follows it. The hip never
// goes below its rest height, so the feet never sink through the floor.
//
//   chu_quan/idle     2.4 s  breathing and a blink (loops); "idle" is the same
//   chu_quan/idle2    2.4 s  looks around, left and right (loops)
//   chu_quan/girl0/1  2.0 s  a little bow, then a wave
//   chu_quan/girl0/2  2.0 s  a cheer: two hops with the arms up
//   chu_quan/girl0/3  2.0 s  points to the customer and nods twice
//   chu_quan/girl00/1 2.0 s  claps four times, swaying
//   chu_quan/girl00/2 2.0 s  a happy jump with a thumbs-up arm
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "content/families/shop/shop_art.h"

namespace content::shop {

using namespace spine;

namespace {

struct Pose {
    double hipX = 0, hipY = 0, body = 0, bodySX = 1, bodySY = 1, head = 0, hair = 0;
    double armL = 4, armR = 4, handL = 0, handR = 0, legL = 0, legR = 0;
    std::string eyes = "open", mouth = "smile";

    Pose& Arms(double l, double r) { return armL = l, armR = r, *this; }
    Pose& Hands(double l, double r) { return handL = l, handR = r, *this; }
    Pose& Legs(double l, double r) { return legL = l, legR = r, *this; }
    Pose& Hip(double x, double y) { return hipX = x, hipY = std::max(0.0, y), *this; }
    Pose& Body(double rot, double sx = 1, double sy = 1) { return body = rot, bodySX = sx, bodySY = sy, *this; }
    Pose& Head(double rot) { return head = rot, *this; }
    Pose& Hair(double rot) { return hair = rot, *this; }
    Pose& Face(const std::string& e, const std::string& m) { return eyes = e, mouth = m, *this; }
    Pose& Breath(double a) { return bodySY *= 1 + 0.016 * a, bodySX *= 1 - 0.006 * a, *this; }
    /// Squashed down by the body, not the hip (the feet stay on the floor).
    Pose& Squash(double a) { return bodySY *= 1 - 0.05 * a, bodySX *= 1 + 0.03 * a, *this; }
};

class Anim {
public:
    Anim(SkeletonWriter& rig, bool glasses, std::string name, double duration)
        : rig_(rig), glasses_(glasses), name_(std::move(name)), duration_(duration) {}

    Anim& Key(double t, const Pose& p, Curve curve = Curve::Ease()) {
        if (!keys_.empty() && t <= keys_.back().time) throw std::runtime_error(name_ + ": keys out of order");
        if (!keys_.empty()) keys_.back().curve = curve;
        keys_.push_back({t, p, Curve::Ease()});
        return *this;
    }
    Anim& Blink(double t) {
        blinks_.push_back(t);
        return *this;
    }

    void Write() {
        if (keys_.empty() || keys_.front().time != 0 || std::fabs(keys_.back().time - duration_) > 1e-9)
            throw std::runtime_error(name_ + ": keys must run from 0 to the duration");
        Animation& a = rig_.AddAnimation(name_);
        auto one = [&](const std::function<double(const Pose&)>& f) {
            std::vector<spine::Key> out;
            for (const PoseKey& k : keys_)
                out.push_back({k.time, {f(k.pose), 0}, k.curve});
            return out;
        };
        auto two = [&](const std::function<double(const Pose&)>& fx, const std::function<double(const Pose&)>& fy) {
            std::vector<spine::Key> out;
            for (const PoseKey& k : keys_)
                out.push_back({k.time, {fx(k.pose), fy(k.pose)}, k.curve});
            return out;
        };
        a.bones["hip"].translate = two([](const Pose& p) { return p.hipX; }, [](const Pose& p) { return p.hipY; });
        a.bones["body"].rotate = one([](const Pose& p) { return p.body; });
        a.bones["body"].scale = two([](const Pose& p) { return p.bodySX; }, [](const Pose& p) { return p.bodySY; });
        a.bones["head"].rotate = one([](const Pose& p) { return p.head; });
        a.bones["hair"].rotate = one([](const Pose& p) { return p.hair - 0.4 * p.head; });
        a.bones["arm_L"].rotate = one([](const Pose& p) { return -p.armL; });
        a.bones["arm_R"].rotate = one([](const Pose& p) { return p.armR; });
        a.bones["hand_L"].rotate = one([](const Pose& p) { return -p.handL; });
        a.bones["hand_R"].rotate = one([](const Pose& p) { return p.handR; });
        a.bones["leg_L"].rotate = one([](const Pose& p) { return -p.legL; });
        a.bones["leg_R"].rotate = one([](const Pose& p) { return p.legR; });
        // The feet stay level with the floor.
        a.bones["foot_L"].rotate = one([](const Pose& p) { return p.legL; });
        a.bones["foot_R"].rotate = one([](const Pose& p) { return -p.legR; });

        auto faces = [&](const std::string Pose::*field, const std::string& prefix) {
            std::vector<AttachmentKey> out;
            for (const PoseKey& k : keys_) {
                const std::string name = prefix + k.pose.*field;
                if (out.empty() || *out.back().name != name) out.push_back({k.time, name});
            }
            return out;
        };
        std::vector<AttachmentKey> eyes = faces(&Pose::eyes, "eyes/");
        InsertBlinks(eyes, blinks_, duration_);
        a.slots["eyes"].attachment = eyes;
        a.slots["mouth"].attachment = faces(&Pose::mouth, "mouth/");
        if (glasses_) a.slots["glasses"].attachment = {{0, std::string("glasses")}};
    }

private:
    struct PoseKey {
        double time = 0;
        Pose pose;
        Curve curve;
    };
    SkeletonWriter& rig_;
    bool glasses_ = false;
    std::string name_;
    double duration_ = 0;
    std::vector<PoseKey> keys_;
    std::vector<double> blinks_;
};

Pose Rest() {
    return {};
}

} // namespace

std::vector<std::string> KeeperAnimationNames() {
    return {"chu_quan/idle",    "chu_quan/idle2",    "chu_quan/girl0/1",  "chu_quan/girl0/2",
            "chu_quan/girl0/3", "chu_quan/girl00/1", "chu_quan/girl00/2", "idle"};
}

void AddKeeperAnimations(SkeletonWriter& rig, bool tailor) {
    const bool g = tailor; // only the tailor has glasses
    for (const char* name : {"chu_quan/idle", "idle"})
        Anim(rig, g, name, 2.4)
            .Key(0, Rest())
            .Key(1.2, Rest().Breath(1).Head(2).Arms(7, 7).Hair(-1.5))
            .Key(2.4, Rest())
            .Blink(1.7)
            .Write();
    Anim(rig, g, "chu_quan/idle2", 2.4)
        .Key(0, Rest())
        .Key(0.5, Rest().Head(9).Body(2).Arms(6, 4))
        .Key(0.9, Rest().Head(9).Body(2).Arms(6, 4).Breath(1))
        .Key(1.4, Rest().Head(-9).Body(-2).Arms(4, 6))
        .Key(1.9, Rest().Head(-9).Body(-2).Arms(4, 6).Breath(1))
        .Key(2.4, Rest())
        .Blink(0.7)
        .Blink(1.6)
        .Write();

    // Bow, then wave.
    const Pose bow = Rest().Head(-14).Body(0, 1, 0.95).Arms(14, 14).Face("happy", "smile");
    const Pose wave = Rest().Arms(6, 150).Hands(0, -18).Head(-5).Face("open", "grin").Hair(3);
    Anim(rig, g, "chu_quan/girl0/1", 2.0)
        .Key(0, Rest())
        .Key(0.3, bow)
        .Key(0.55, Rest().Face("happy", "grin"))
        .Key(0.8, wave, Curve::EaseOut())
        .Key(1.0, Pose(wave).Hands(0, 22))
        .Key(1.2, wave)
        .Key(1.4, Pose(wave).Hands(0, 22))
        .Key(1.6, wave)
        .Key(2.0, Rest())
        .Write();

    // Two hops with the arms up.
    const Pose up = Rest().Arms(160, 160).Hands(12, 12).Legs(8, 8).Face("happy", "grin");
    Anim(rig, g, "chu_quan/girl0/2", 2.0)
        .Key(0, Rest())
        .Key(0.2, Rest().Squash(1).Arms(40, 40).Face("open", "grin"))
        .Key(0.45, Pose(up).Hip(0, 70), Curve::EaseOut())
        .Key(0.7, Pose(up).Squash(0.8).Arms(140, 140), Curve::EaseIn())
        .Key(0.95, Pose(up).Hip(0, 60), Curve::EaseOut())
        .Key(1.2, Pose(up).Squash(0.8).Arms(130, 130), Curve::EaseIn())
        .Key(1.5, Rest().Arms(30, 30).Face("happy", "smile"))
        .Key(2.0, Rest())
        .Write();

    // Points at the customer and nods.
    const Pose point = Rest().Arms(8, 82).Hands(0, 10).Body(-3).Face("open", "grin");
    Anim(rig, g, "chu_quan/girl0/3", 2.0)
        .Key(0, Rest())
        .Key(0.35, point, Curve::EaseOut())
        .Key(0.6, Pose(point).Head(-9))
        .Key(0.85, Pose(point).Head(4))
        .Key(1.1, Pose(point).Head(-9))
        .Key(1.35, Pose(point).Head(4))
        .Key(1.6, Pose(point).Face("happy", "smile"))
        .Key(2.0, Rest())
        .Write();

    // Claps four times, swaying.
    const Pose open = Rest().Arms(-12, -12).Hands(-30, -30).Face("happy", "grin");
    const Pose clap = Rest().Arms(-22, -22).Hands(-40, -40).Face("happy", "grin");
    Anim anim(rig, g, "chu_quan/girl00/1", 2.0);
    anim.Key(0, Rest()).Key(0.25, Pose(open).Body(3).Head(4));
    for (int i = 0; i < 4; ++i) {
        const double t = 0.4 + i * 0.3, sway = i % 2 ? -3 : 3;
        anim.Key(t, Pose(clap).Body(sway).Head(sway * 1.5)).Key(t + 0.15, Pose(open).Body(sway).Head(sway));
    }
    anim.Key(2.0, Rest()).Write();

    // A happy jump with a thumbs-up arm.
    const Pose cheer = Rest().Arms(20, 145).Hands(0, -10).Legs(6, 10).Face("happy", "grin").Body(-4).Head(-6);
    Anim(rig, g, "chu_quan/girl00/2", 2.0)
        .Key(0, Rest())
        .Key(0.25, Rest().Squash(1.1).Arms(25, 40).Face("open", "o"))
        .Key(0.55, Pose(cheer).Hip(0, 90), Curve::EaseOut())
        .Key(0.85, Pose(cheer).Squash(0.8), Curve::EaseIn())
        .Key(1.4, Pose(cheer).Breath(1))
        .Key(2.0, Rest())
        .Blink(1.2)
        .Write();
}

} // namespace content::shop
