// The child models' animations: every name the scenes play, with the durations their timing relies on.
// Animations are written as poses at key times: a pose says how far each arm is raised, each leg spread or
// lifted, where the hip is and which face shows, and becomes the bone and slot keys of the rig. Every
// animation keys the same bones and the face slots, so one never inherits a leftover of the one before.
// Animations never key "ao" (shirt size), "L_day" / "R_day" (leg placing), "voan" (lace width) or any
// clothes slot: the clothes loader sets those and they must stay as it set them.
//
// [SECTION] Poses and the animation builder
// [SECTION] Rest, photo poses and their held forms
// [SECTION] Measuring
// [SECTION] Moods, shop keepers, choose-character portraits
// [SECTION] Walking and disappointment
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "content/families/child_rigs.h"

namespace content::child_rigs {

using namespace spine;

namespace {

constexpr double kPi = 3.14159265358979323846;
/// Half the distance between the hip joints.
constexpr double kLegX = 55;

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Poses and the animation builder
// ---------------------------------------------------------------------------------------------------------

/// A whole-body pose. Arms: degrees raised outward from hanging (180 = straight up). Hands: degrees turned
/// outward at the wrist. Legs: degrees spread outward; lifts in rig units. floor: where the feet stand (the
/// hip moves with it, the legs do not shorten). hipY below 0 crouches: the legs slide up so the feet stay
/// on the floor. Faces name the "eyes/..." and "mouth/..." attachments.
struct Pose {
    double floor = 0, hipX = 0, hipY = 0, hipRot = 0;
    double body = 0, bodySX = 1, bodySY = 1;
    double head = 0, headY = 0, hair = 0;
    double armL = 4, armR = 4, handL = 0, handR = 0;
    double legL = 0, legR = 0, liftL = 0, liftR = 0, footL = 0, footR = 0;
    std::string eyes = "open", mouth = "smile";

    Pose& Arms(double l, double r) { return armL = l, armR = r, *this; }
    Pose& Hands(double l, double r) { return handL = l, handR = r, *this; }
    Pose& Legs(double l, double r) { return legL = l, legR = r, *this; }
    Pose& Lift(double l, double r) { return liftL = l, liftR = r, *this; }
    Pose& Feet(double l, double r) { return footL = l, footR = r, *this; }
    Pose& Hip(double x, double y, double rot = 0) { return hipX = x, hipY = y, hipRot = rot, *this; }
    Pose& Floor(double y) { return floor = y, *this; }
    Pose& Body(double rot, double sx = 1, double sy = 1) { return body = rot, bodySX = sx, bodySY = sy, *this; }
    /// A breath in: a little taller and narrower.
    Pose& Breath(double amount) { return bodySY *= 1 + 0.018 * amount, bodySX *= 1 - 0.006 * amount, *this; }
    /// Squashed down (anticipation, landing).
    Pose& Squash(double amount) {
        return bodySY *= 1 - 0.06 * amount, bodySX *= 1 + 0.035 * amount, hipY -= 14 * amount, *this;
    }
    Pose& Head(double rot, double y = 0) { return head = rot, headY = y, *this; }
    Pose& Hair(double rot) { return hair = rot, *this; }
    Pose& Face(const std::string& e, const std::string& m) { return eyes = e, mouth = m, *this; }
};

Pose Rest() {
    return {};
}

/// a + (b - a) t for every number (t may leave 0..1 to overshoot); faces switch at the middle.
Pose Lerp(const Pose& a, const Pose& b, double t) {
    Pose p = t < 0.5 ? a : b;
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    p.floor = l(a.floor, b.floor), p.hipX = l(a.hipX, b.hipX), p.hipY = l(a.hipY, b.hipY);
    p.hipRot = l(a.hipRot, b.hipRot), p.body = l(a.body, b.body), p.bodySX = l(a.bodySX, b.bodySX);
    p.bodySY = l(a.bodySY, b.bodySY), p.head = l(a.head, b.head), p.headY = l(a.headY, b.headY);
    p.hair = l(a.hair, b.hair), p.armL = l(a.armL, b.armL), p.armR = l(a.armR, b.armR);
    p.handL = l(a.handL, b.handL), p.handR = l(a.handR, b.handR), p.legL = l(a.legL, b.legL);
    p.legR = l(a.legR, b.legR), p.liftL = l(a.liftL, b.liftL), p.liftR = l(a.liftR, b.liftR);
    p.footL = l(a.footL, b.footL), p.footR = l(a.footR, b.footR);
    return p;
}

/// Builds one animation from poses at key times; written to the rig by Write().
class Anim {
public:
    Anim(SkeletonWriter& rig, std::string name, double duration)
        : rig_(rig), name_(std::move(name)), duration_(duration) {}

    /// A pose at time t, reached from the key before along `curve` (from the previous key).
    Anim& Key(double t, const Pose& p, Curve curve = Curve::Ease()) {
        if (!keys_.empty() && t <= keys_.back().time) throw std::runtime_error(name_ + ": keys out of order");
        if (!keys_.empty()) keys_.back().curve = curve;
        keys_.push_back({t, p, Curve::Ease()});
        return *this;
    }
    /// Keys from f(phase) at `samples` even steps over the whole duration, joined linearly.
    Anim& Cycle(int samples, const std::function<Pose(double)>& f) {
        for (int i = 0; i <= samples; ++i)
            Key(duration_ * i / samples, f(double(i) / samples), Curve::Linear());
        return *this;
    }
    /// Closes the eyes for a moment at t when they are open then.
    Anim& Blink(double t) {
        blinks_.push_back(t);
        return *this;
    }

    void Write() {
        if (keys_.empty() || keys_.front().time != 0 || std::fabs(keys_.back().time - duration_) > 1e-9)
            throw std::runtime_error(name_ + ": keys must run from 0 to the duration");
        Animation& a = rig_.AddAnimation(name_);
        auto channel = [&](const std::function<double(const Pose&)>& f) {
            std::vector<double> v;
            for (const PoseKey& k : keys_)
                v.push_back(f(k.pose));
            return v;
        };
        auto keys1 = [&](const std::vector<double>& v) {
            std::vector<spine::Key> out;
            const bool constant = std::all_of(v.begin(), v.end(), [&](double x) { return std::fabs(x - v[0]) < 1e-6; });
            for (size_t i = 0; i < keys_.size(); ++i) {
                out.push_back({keys_[i].time, {v[i], 0}, keys_[i].curve});
                if (constant) break;
            }
            return out;
        };
        auto keys2 = [&](const std::vector<double>& x, const std::vector<double>& y) {
            std::vector<spine::Key> out;
            bool constant = true;
            for (size_t i = 0; i < x.size(); ++i)
                constant = constant && std::fabs(x[i] - x[0]) < 1e-6 && std::fabs(y[i] - y[0]) < 1e-6;
            for (size_t i = 0; i < keys_.size(); ++i) {
                out.push_back({keys_[i].time, {x[i], y[i]}, keys_[i].curve});
                if (constant) break;
            }
            return out;
        };
        // Crouching and tilting the hip would push a foot through the floor: that leg slides up instead.
        auto crouch = [](const Pose& p) { return std::min(0.0, p.hipY); };
        auto tilt = [](const Pose& p, double side) {
            return std::max(0.0, -side * kLegX * std::sin(p.hipRot * kPi / 180));
        };

        a.bones["hip"].translate = keys2(channel([](const Pose& p) { return p.hipX; }),
                                         channel([](const Pose& p) { return p.floor + p.hipY; }));
        a.bones["hip"].rotate = keys1(channel([](const Pose& p) { return p.hipRot; }));
        a.bones["body"].rotate = keys1(channel([](const Pose& p) { return p.body; }));
        a.bones["body"].scale =
            keys2(channel([](const Pose& p) { return p.bodySX; }), channel([](const Pose& p) { return p.bodySY; }));
        a.bones["head"].rotate = keys1(channel([](const Pose& p) { return p.head; }));
        a.bones["head"].translate =
            keys2(channel([](const Pose&) { return 0.0; }), channel([](const Pose& p) { return p.headY; }));
        a.bones["hair"].rotate = keys1(channel([](const Pose& p) { return p.hair - 0.4 * p.head - 0.3 * p.body; }));
        a.bones["arm_L"].rotate = keys1(channel([](const Pose& p) { return -p.armL; }));
        a.bones["arm_R"].rotate = keys1(channel([](const Pose& p) { return p.armR; }));
        a.bones["hand_L"].rotate = keys1(channel([](const Pose& p) { return -p.handL; }));
        a.bones["hand_R"].rotate = keys1(channel([](const Pose& p) { return p.handR; }));
        // Leg bones point down: their local x is down the leg, so a lift is a negative x.
        a.bones["leg_L"].rotate = keys1(channel([](const Pose& p) { return -p.legL; }));
        a.bones["leg_R"].rotate = keys1(channel([](const Pose& p) { return p.legR; }));
        a.bones["leg_L"].translate =
            keys2(channel([&](const Pose& p) { return -std::max(0.0, p.liftL) + crouch(p) - tilt(p, -1); }),
                  channel([](const Pose&) { return 0.0; }));
        a.bones["leg_R"].translate =
            keys2(channel([&](const Pose& p) { return -std::max(0.0, p.liftR) + crouch(p) - tilt(p, 1); }),
                  channel([](const Pose&) { return 0.0; }));
        // Feet stay level with the floor unless a pose points them.
        a.bones["foot_L"].rotate = keys1(channel([](const Pose& p) { return p.legL - p.footL; }));
        a.bones["foot_R"].rotate = keys1(channel([](const Pose& p) { return -p.legR + p.footR; }));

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
    }

private:
    struct PoseKey {
        double time = 0;
        Pose pose;
        Curve curve;
    };
    SkeletonWriter& rig_;
    std::string name_;
    double duration_ = 0;
    std::vector<PoseKey> keys_;
    std::vector<double> blinks_;
};

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Rest, photo poses and their held forms
// ---------------------------------------------------------------------------------------------------------

/// The nine photo poses, as held at the end of "chup_anh/N" and in "chup_anh/idleN".
Pose PhotoPose(int n) {
    Pose p;
    switch (n) {
    case 1: // waving hello
        return p.Arms(6, 150).Hands(0, -15).Head(-4).Face("open", "grin").Hair(3);
    case 2: // peace by the cheek
        return p.Arms(8, 132).Hands(0, 58).Head(-9).Body(-3).Legs(6, 0).Face("happy", "grin");
    case 3: // ta-da
        return p.Arms(55, 55).Hands(-25, -25).Legs(7, 7).Face("happy", "grin").Breath(1);
    case 4: // hooray, both arms up
        return p.Arms(150, 150).Hands(10, 10).Legs(5, 5).Face("happy", "grin");
    case 5: // hands to the cheeks
        return p.Arms(166, 166).Hands(72, 72).Head(5).Face("happy", "smile");
    case 6: // airplane
        return p.Arms(88, 88).Body(12).Head(-6).Legs(4, 10).Hip(0, 0, 2).Face("open", "grin");
    case 7: // flamingo on one leg
        return p.Arms(75, 75).Hands(20, 20).Legs(0, 28).Lift(0, 45).Body(-6).Head(6).Face("open", "o");
    case 8: // curtsy
        return p.Arms(26, 26)
            .Hands(-35, -35)
            .Legs(-3, 10)
            .Lift(0, 10)
            .Hip(0, -10)
            .Body(0, 1, 0.98)
            .Head(10)
            .Face("happy", "smile");
    case 9: // disco point
        return p.Arms(20, 138).Hands(-10, -22).Hip(-8, 0, -5).Body(6).Legs(14, 0).Head(-7).Face("open", "grin");
    }
    throw std::runtime_error("no photo pose " + std::to_string(n));
}

void AddRestAndPhotos(SkeletonWriter& rig) {
    Anim(rig, "idle", 2.4)
        .Key(0, Rest())
        .Key(1.2, Rest().Breath(1).Head(2).Arms(6, 6).Hair(-1.5))
        .Key(2.4, Rest())
        .Blink(1.7)
        .Write();

    for (int n = 1; n <= 9; ++n) {
        const Pose pose = PhotoPose(n);
        const std::string name = "chup_anh/" + std::to_string(n);
        if (n == 4) {
            // Jumps for joy and lands in the pose: it starts where it ends, so it can loop (the mini-games'
            // end popup plays it looping).
            Anim(rig, name, 1.0)
                .Key(0, pose)
                .Key(0.2, Pose(pose).Squash(1.1).Arms(130, 130))
                .Key(0.45, Pose(pose).Hip(0, 110).Arms(165, 165).Legs(10, 10).Feet(12, 12), Curve::EaseOut())
                .Key(0.7, Pose(pose).Squash(0.8), Curve::EaseIn())
                .Key(1.0, pose)
                .Write();
        } else {
            Anim a(rig, name, 1.5);
            a.Key(0, Rest())
                .Key(0.18, Lerp(Rest(), pose, -0.12).Squash(0.7))
                .Key(0.5, Lerp(Rest(), pose, 1.12).Hip(pose.hipX, pose.hipY + 8, pose.hipRot), Curve::EaseOut())
                .Key(0.75, Pose(pose).Hip(pose.hipX, pose.hipY - 3, pose.hipRot));
            if (n == 1) // the hand waves
                a.Key(0.9, Pose(pose).Hands(0, 25)).Key(1.05, pose).Key(1.2, Pose(pose).Hands(0, 25)).Key(1.5, pose);
            else if (n == 5) // the heart beats
                a.Key(1.0, Pose(pose).Body(0, 1.03, 1.03))
                    .Key(1.2, pose)
                    .Key(1.35, Pose(pose).Body(0, 1.03, 1.03))
                    .Key(1.5, pose);
            else
                a.Key(1.05, pose).Key(1.5, pose);
            a.Write();
        }
        // The held pose: breathing, a little sway, a blink.
        Pose in = Pose(pose).Breath(1);
        in.head += 1.5, in.armL += 3, in.armR += 3;
        if (n == 1) in.handR += 12;
        Anim(rig, "chup_anh/idle" + std::to_string(n), 2.0).Key(0, pose).Key(1.0, in).Key(2.0, pose).Blink(1.3).Write();
    }
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Measuring
// ---------------------------------------------------------------------------------------------------------

/// How far below the top of the scale the floor is: "lencan/idle2" and the start of "lencan/buoc_len_can"
/// stand on the floor beside the scale, every other animation on the scale (the rig's origin).
constexpr double kScaleHeight = 80;

void AddMeasuring(SkeletonWriter& rig) {
    const Pose floor = Rest().Floor(-kScaleHeight);
    Anim(rig, "lencan/idle2", 2.4)
        .Key(0, floor)
        .Key(1.2, Pose(floor).Breath(1).Head(-2).Arms(7, 7))
        .Key(2.4, floor)
        .Blink(1.1)
        .Write();
    // Steps up: the right foot onto the scale, the body after it; on the scale by 0.6 s.
    Anim(rig, "lencan/buoc_len_can", 1.2)
        .Key(0, floor)
        .Key(0.25, Pose(floor).Lift(0, 75).Legs(0, 6).Arms(20, 20).Body(-3).Face("open", "o"))
        .Key(0.45, Pose(floor).Floor(-40).Lift(0, 40).Legs(-4, 2).Arms(24, 24).Body(2).Face("open", "o"))
        .Key(0.6, Rest().Lift(15, 0).Arms(15, 15), Curve::EaseOut())
        .Key(0.8, Rest().Squash(0.6).Arms(8, 8))
        .Key(1.2, Rest())
        .Write();
    Anim(rig, "lencan/idle", 2.4)
        .Key(0, Rest())
        .Key(1.2, Rest().Breath(1).Head(-2).Arms(6, 6).Hair(1))
        .Key(2.4, Rest())
        .Blink(0.9)
        .Write();
    // Keeps still on the scale, arms out for balance.
    const Pose balance = Rest().Arms(34, 34).Hands(-20, -20).Face("open", "o");
    Anim(rig, "lencan/cancham", 2.0)
        .Key(0, Rest())
        .Key(0.3, balance)
        .Key(0.8, Pose(balance).Body(3).Head(-3))
        .Key(1.3, Pose(balance).Body(-3).Head(3))
        .Key(1.7, balance)
        .Key(2.0, Rest())
        .Write();
    // Watches the scale's display count up.
    const Pose watch = Rest().Head(6, -6).Arms(10, 10);
    Anim(rig, "lencan/docannang", 5.0)
        .Key(0, Rest())
        .Key(0.5, watch)
        .Key(1.6, Pose(watch).Head(3, -6).Breath(1))
        .Key(2.5, Pose(watch).Hip(0, 14).Face("open", "grin"), Curve::EaseOut())
        .Key(2.8, watch)
        .Key(3.9, Pose(watch).Head(8, -6).Breath(1))
        .Key(4.6, watch)
        .Key(5.0, Rest())
        .Blink(1.2)
        .Blink(3.5)
        .Write();
    // Stands tall for the height gauge, and stays tall while it counts.
    const Pose tall = Rest().Body(0, 1, 1.03).Head(0, 6).Arms(0, 0);
    Anim(rig, "lencan/dochieucao", 1.5).Key(0, Rest()).Key(0.4, tall, Curve::EaseOut()).Key(1.5, tall).Write();
    Anim(rig, "lencan/idle_chieucao", 3.0)
        .Key(0, tall)
        .Key(1.5, Pose(tall).Breath(0.5))
        .Key(3.0, tall)
        .Blink(1.0)
        .Blink(2.4)
        .Write();
    const Pose glad = Rest().Arms(40, 40).Face("happy", "grin");
    Anim(rig, "lencan/idle_vuive", 2.0)
        .Key(0, tall)
        .Key(0.3, Pose(glad).Hip(0, 25), Curve::EaseOut())
        .Key(0.6, glad, Curve::EaseIn())
        .Key(0.9, Pose(glad).Hip(0, 20), Curve::EaseOut())
        .Key(1.2, glad, Curve::EaseIn())
        .Key(2.0, Rest())
        .Write();
    // A right answer: a jump for joy. A wrong one: a shake of the head (also played looping by the end popup
    // of a lost mini-game, so it starts and ends in the same pose).
    const Pose joy = Rest().Arms(150, 150).Hands(10, 10).Face("happy", "grin");
    Anim(rig, "lencan/dung", 1.6)
        .Key(0, Rest())
        .Key(0.2, Rest().Squash(1))
        .Key(0.5, Pose(joy).Hip(0, 70).Legs(8, 8).Feet(10, 10), Curve::EaseOut())
        .Key(0.8, Pose(joy).Squash(0.7), Curve::EaseIn())
        .Key(1.0, Pose(joy).Arms(140, 140))
        .Key(1.3, Pose(joy).Arms(60, 60))
        .Key(1.6, Rest())
        .Write();
    const Pose sad = Rest().Arms(0, 0).Face("sad", "sad");
    Anim(rig, "lencan/sai", 1.6)
        .Key(0, Rest())
        .Key(0.2, Pose(sad).Head(8))
        .Key(0.45, Pose(sad).Head(-8))
        .Key(0.7, Pose(sad).Head(8))
        .Key(0.95, Pose(sad).Head(-6))
        .Key(1.2, Pose(sad).Head(0, -6).Body(0, 1, 0.98))
        .Key(1.6, Rest())
        .Write();
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Moods, shop keepers, choose-character portraits
// ---------------------------------------------------------------------------------------------------------

/// Hops `count` times between t0 and t1 with the given pose in the air.
void Hops(Anim& a, double t0, double t1, int count, const Pose& ground, const Pose& air) {
    const double step = (t1 - t0) / count;
    for (int i = 0; i < count; ++i) {
        a.Key(t0 + step * (i + 0.5), air, Curve::EaseOut());
        a.Key(t0 + step * (i + 1), ground, Curve::EaseIn());
    }
}

void AddMoods(SkeletonWriter& rig) {
    const Pose think = Rest().Head(10).Arms(4, 25).Hands(0, 40).Body(2).Face("open", "o");
    Anim(rig, "suy_nghi", 2.5)
        .Key(0, Rest())
        .Key(0.4, think)
        .Key(1.2, Pose(think).Head(12).Hair(2))
        .Key(1.6, Pose(think).Head(-6))
        .Key(2.1, Rest().Head(8).Arms(30, 30).Face("happy", "grin"), Curve::EaseOut())
        .Key(2.5, Rest())
        .Blink(0.9)
        .Write();
    {
        const Pose ground = Rest().Arms(45, 45).Hands(20, 20).Face("happy", "grin");
        const Pose air = Pose(ground).Hip(0, 30).Arms(70, 70).Hands(-20, -20).Legs(6, 6);
        Anim a(rig, "thich_thu", 2.0);
        a.Key(0, Rest()).Key(0.2, ground);
        Hops(a, 0.2, 1.6, 3, ground, air);
        a.Key(2.0, Rest()).Write();
    }
    {
        Anim a(rig, "yolo", 2.0);
        a.Key(0, Rest())
            .Key(0.25, Rest().Squash(1.2).Arms(20, 20))
            .Key(0.55, Rest().Hip(0, 150).Arms(170, 170).Legs(14, 14).Feet(15, 15).Face("happy", "grin"),
                 Curve::EaseOut())
            .Key(0.85, Rest().Squash(0.9).Arms(60, 60).Face("happy", "grin"), Curve::EaseIn())
            .Key(1.1, PhotoPose(9))
            .Key(1.7, PhotoPose(9))
            .Key(2.0, Rest())
            .Write();
    }

    // The shop keepers' tap animations and idles (the same rig's names).
    {
        const Pose bow = Rest().Head(0, -14).Body(0, 1.02, 0.94).Hands(-10, -10).Face("happy", "smile");
        Anim(rig, "chu_quan/girl0/1", 2.0)
            .Key(0, Rest())
            .Key(0.45, bow)
            .Key(0.9, Rest())
            .Key(1.15, Rest().Arms(4, 120).Hands(0, -10).Face("open", "grin"))
            .Key(1.35, Rest().Arms(4, 120).Hands(0, 20).Face("open", "grin"))
            .Key(1.55, Rest().Arms(4, 120).Hands(0, -10).Face("open", "grin"))
            .Key(2.0, Rest())
            .Write();
        const Pose cheer = Rest().Arms(60, 60).Face("happy", "grin");
        Anim a(rig, "chu_quan/girl0/2", 2.0);
        a.Key(0, Rest());
        for (int i = 0; i < 6; ++i)
            a.Key(0.25 + i * 0.25, Pose(cheer).Hands(i % 2 ? 15 : -15, i % 2 ? -15 : 15));
        a.Key(2.0, Rest()).Write();
        const Pose point = Rest().Arms(4, 95).Hands(0, -5).Face("open", "grin");
        Anim(rig, "chu_quan/girl0/3", 2.0)
            .Key(0, Rest())
            .Key(0.35, point, Curve::EaseOut())
            .Key(0.7, Pose(point).Head(0, -8))
            .Key(1.0, point)
            .Key(1.3, Pose(point).Head(0, -8))
            .Key(1.6, point)
            .Key(2.0, Rest())
            .Write();
    }
    {
        const Pose sway = Rest().Arms(15, 15).Face("happy", "smile");
        Anim(rig, "chu_quan/girl00/1", 2.0)
            .Key(0, Rest())
            .Key(0.5, Pose(sway).Hip(-12, 0).Body(5).Head(-4))
            .Key(1.0, Pose(sway).Hip(12, 0).Body(-5).Head(4))
            .Key(1.5, Pose(sway).Hip(-12, 0).Body(5).Head(-4))
            .Key(2.0, Rest())
            .Write();
        Anim a(rig, "chu_quan/girl00/2", 2.0);
        a.Key(0, Rest());
        Hops(a, 0.1, 1.6, 2, Rest().Face("happy", "grin"), Rest().Hip(0, 45).Arms(150, 150).Face("happy", "grin"));
        a.Key(2.0, Rest()).Write();
    }
    Anim(rig, "chu_quan/idle", 2.4)
        .Key(0, Rest())
        .Key(1.2, Rest().Breath(1).Head(-2).Arms(7, 7))
        .Key(2.4, Rest())
        .Blink(0.8)
        .Write();
    Anim(rig, "chu_quan/idle2", 2.4)
        .Key(0, Rest())
        .Key(0.6, Rest().Head(6).Breath(0.5))
        .Key(1.2, Rest())
        .Key(1.8, Rest().Head(-6).Breath(0.5))
        .Key(2.4, Rest())
        .Blink(1.3)
        .Write();

    // Choose-character portraits: the one played when a look is picked (the scene changes halfway through)
    // and the portraits' other animations.
    auto picked = [&](const std::string& name, const Pose& finale) {
        Anim a(rig, name, 2.0);
        a.Key(0, Rest())
            .Key(0.2, Rest().Squash(1))
            .Key(0.45, Rest().Hip(0, 90).Arms(150, 150).Legs(8, 8).Feet(10, 10).Face("happy", "grin"), Curve::EaseOut())
            .Key(0.7, Rest().Squash(0.7).Face("happy", "grin"), Curve::EaseIn())
            .Key(1.0, finale)
            .Key(1.7, finale)
            .Key(2.0, Rest());
        a.Write();
    };
    picked("mixdo_chonNV/girl1/1", PhotoPose(1));
    picked("mixdo_chonNV/girl2/1", PhotoPose(6));
    picked("mixdo_chonNV/girl3/1", PhotoPose(5));
    picked("mixdo_chonNV/1", Rest().Arms(10, 142).Hands(0, -15).Legs(8, 8).Face("happy", "grin"));
    picked("mixdo_chonNV/2", PhotoPose(6));
    picked("mixdo_chonNV/3", Rest().Arms(60, 60).Legs(0, 26).Lift(0, 30).Face("open", "grin"));
    auto sway = [&](const std::string& name, double hip, double head, double arms, double blink) {
        Anim(rig, name, 2.4)
            .Key(0, Rest())
            .Key(0.6, Rest().Hip(-hip, 0).Body(hip * 0.4).Head(-head).Arms(4 + arms, 4))
            .Key(1.2, Rest().Breath(1))
            .Key(1.8, Rest().Hip(hip, 0).Body(-hip * 0.4).Head(head).Arms(4, 4 + arms))
            .Key(2.4, Rest())
            .Blink(blink)
            .Write();
    };
    sway("mixdo_chonNV/girl1/2", 6, 4, 6, 1.5);
    sway("mixdo_chonNV/girl2/2_3", 4, 5, 18, 0.9);
    sway("mixdo_chonNV/girl3/2", 8, 3, 10, 1.9);
    sway("mixdo_chonNV/idle1", 5, 4, 6, 1.4);
    sway("mixdo_chonNV/idle2", 3, 6, 12, 0.7);
    {
        const Pose wave = Rest().Arms(4, 120).Face("open", "grin");
        Anim(rig, "mixdo_chonNV/girl1/3", 2.4)
            .Key(0, Rest())
            .Key(0.4, Pose(wave).Hands(0, -15))
            .Key(0.7, Pose(wave).Hands(0, 20))
            .Key(1.0, Pose(wave).Hands(0, -15))
            .Key(1.3, Pose(wave).Hands(0, 20))
            .Key(1.8, Rest())
            .Key(2.4, Rest())
            .Blink(2.0)
            .Write();
    }
    {
        Anim a(rig, "mixdo_chonNV/girl3/3", 2.4);
        a.Key(0, Rest())
            .Key(0.5, Rest().Head(9).Face("happy", "smile"))
            .Key(1.4, Rest().Head(9).Face("happy", "smile"));
        a.Key(1.9, Rest()).Key(2.4, Rest()).Blink(2.1).Write();
    }
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Walking and disappointment
// ---------------------------------------------------------------------------------------------------------

/// A front-facing bouncy walk in place (the scene moves the object): feet lift in turn, the body bobs
/// twice per cycle, arms swing against the legs.
Pose WalkPose(double phase, double lift, double swing, double bob, const Pose& base) {
    const double s = std::sin(2 * kPi * phase);
    Pose p = base;
    p.liftR = lift * std::max(0.0, s);
    p.liftL = lift * std::max(0.0, -s);
    p.legR = base.legR + 4 * std::max(0.0, s);
    p.legL = base.legL + 4 * std::max(0.0, -s);
    p.hipY = base.hipY + bob * std::fabs(s) - bob * 0.3;
    p.hipRot = 2.5 * s;
    p.body = base.body - 2 * s;
    p.armL = base.armL + swing * s;
    p.armR = base.armR - swing * s;
    p.head = base.head + 2 * std::sin(2 * kPi * phase - 0.6);
    p.hair = 3 * std::sin(2 * kPi * phase - 1.2);
    return p;
}

void AddWalks(SkeletonWriter& rig) {
    Anim(rig, "walk_vui", 0.8)
        .Cycle(16, [](double ph) { return WalkPose(ph, 30, 16, 14, Rest().Arms(12, 12).Face("open", "grin")); })
        .Write();
    Anim(rig, "walk_buon", 1.2)
        .Cycle(16,
               [](double ph) {
                   return WalkPose(ph, 14, 5, 6, Rest().Arms(2, 2).Head(4, -10).Body(0, 1, 0.98).Face("sad", "sad"));
               })
        .Write();
    const Pose slump = Rest().Head(6, -16).Body(0, 1.02, 0.95).Hip(0, -8).Arms(0, 0).Face("sad", "sad");
    Anim(rig, "thatvong", 2.0)
        .Key(0, Rest())
        .Key(0.3, Rest().Arms(22, 22).Face("open", "o"), Curve::EaseOut())
        .Key(0.7, slump)
        .Key(1.2, Pose(slump).Body(0, 1.03, 0.93).Hip(0, -12))
        .Key(1.6, Pose(slump).Head(-4, -16))
        .Key(2.0, slump)
        .Write();
}

} // namespace

void AddAnimations(SkeletonWriter& rig) {
    AddRestAndPhotos(rig);
    AddMeasuring(rig);
    AddMoods(rig);
    AddWalks(rig);
}

} // namespace content::child_rigs
