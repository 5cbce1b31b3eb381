/*
 * Turns a chain of anchors into evenly spaced dashes and corner points. Build runs the steps in
 * the order they depend on each other: mirrored positions, then stretches in anchorGroupList, then
 * the sampled path in lineRenderer, then the dashes and corners read from these. The steps share
 * those two members, so changing an anchor makes both stale until the steps run again.
 * CheckOutline works apart from the tool and compares a finished outline with the objects made
 * from it.
 */
#include "game/workshop/authoring/setup_outline.h"

#include <algorithm>
#include <cmath>

namespace game::authoring {
namespace {

// Multiplies up "n choose k" one factor at a time: for n = 3, k = 2 it goes 2 / 1 = 2, then 2 * 3
// / 2 = 3.
double Binomial(int n, int k) {
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * double(n - k + i) / double(i);
    return r;
}

} // namespace

void SetupOutline::ApplyMirrors() {
    // Runs in chain order, so when two anchors name each other with the same flags the earlier one
    // decides: with isMirrorX, (2, 3) writes (-2, 3) to the later one, which then writes (2, 3)
    // back.
    for (const Anchor& a : anchors) {
        if (a.mirror < 0 || a.mirror >= int(anchors.size())) continue;
        anchors[size_t(a.mirror)].position = {a.isMirrorX ? -a.position.x : a.position.x,
                                              a.isMirrorY ? -a.position.y : a.position.y};
    }
}

void SetupOutline::SetStepPoint(int index, bool isStepPoint) {
    if (index < 0 || index >= int(anchors.size())) return;
    anchors[size_t(index)].isStepPoint = isStepPoint;
    if (int twin = anchors[size_t(index)].mirror; twin >= 0 && twin < int(anchors.size()))
        anchors[size_t(twin)].isStepPoint = isStepPoint;
    SetUpAnchorGroupList();
}

void SetupOutline::RemoveAnchor(int index) {
    if (index < 0 || index >= int(anchors.size())) return;
    const int twin = anchors[size_t(index)].mirror;
    // Maps old indices to new ones, with -1 for removed anchors. Removing anchor 1 of four without
    // a twin turns 0, 2, 3 into 0, 1, 2, and the kept anchors' mirror links are rewritten to
    // match.
    std::vector<int> newIndex(anchors.size(), -1);
    std::vector<Anchor> kept;
    for (int i = 0; i < int(anchors.size()); ++i) {
        if (i == index || i == twin) continue;
        newIndex[size_t(i)] = int(kept.size());
        kept.push_back(anchors[size_t(i)]);
    }
    for (Anchor& a : kept)
        a.mirror = a.mirror >= 0 ? newIndex[size_t(a.mirror)] : -1;
    anchors = std::move(kept);
    SetUpAnchorGroupList();
}

void SetupOutline::SetUpAnchorGroupList() {
    anchorGroupList.clear();
    const int m = int(anchors.size());
    if (m == 0) return;
    // A corner is stored twice, as the end of one stretch and the start of the next. Four corners
    // give {0, 1}, {1, 2}, {2, 3}, {3, 0}. The last anchor is left to the code after the loop,
    // which also closes the chain.
    for (int i = 0; i + 1 < m; ++i) {
        if (anchors[size_t(i)].isStepPoint) {
            if (!anchorGroupList.empty()) anchorGroupList.back().AnchorPoints.push_back(i);
            anchorGroupList.emplace_back();
        }
        if (anchorGroupList.empty()) anchorGroupList.emplace_back(); // a chain that does not start on a corner
        anchorGroupList.back().AnchorPoints.push_back(i);
    }
    if (anchorGroupList.empty()) anchorGroupList.emplace_back();
    anchorGroupList.back().AnchorPoints.push_back(m - 1);
    // A last anchor that is a corner has just ended its stretch and now starts the closing one;
    // otherwise the open stretch simply runs on to anchor 0.
    if (anchors[size_t(m - 1)].isStepPoint) anchorGroupList.push_back({2, {m - 1}});
    anchorGroupList.back().AnchorPoints.push_back(0);
}

eng::Vec2 SetupOutline::Bezier(const std::vector<eng::Vec2>& controls, float t) {
    const int n = int(controls.size());
    double x = 0, y = 0;
    for (int p = 0; p < n; ++p) {
        // Bernstein weights. pow(0, 0) is 1, so t = 0 gives the first control point and t = 1 the
        // last.
        const double w = Binomial(n - 1, p) * std::pow(1.0 - t, n - 1 - p) * std::pow(double(t), p);
        x += w * controls[size_t(p)].x;
        y += w * controls[size_t(p)].y;
    }
    return {float(x), float(y)};
}

void SetupOutline::UpdateLineRenderer() {
    std::vector<eng::Vec2> points;
    // 100 samples span 99 gaps, so the last sample falls on the end of the curve.
    const float step = float(1.0 / double(kCurveSamples - 1));
    for (const AnchorPointForBorder& stretch : anchorGroupList) {
        const size_t n = stretch.AnchorPoints.size();
        if (n < 2) continue;
        std::vector<eng::Vec2> controls;
        for (int i : stretch.AnchorPoints)
            controls.push_back(anchors[size_t(i)].position);
        if (n == 2) {
            points.push_back(controls[0] + origin);
            points.push_back(controls[1] + origin);
            continue;
        }
        for (int j = 0; j < kCurveSamples; ++j)
            points.push_back(Bezier(controls, float(j) * step) + origin);
    }
    lineRenderer = std::move(points);
}

std::vector<DashPoint> SetupOutline::GenPoint() {
    std::vector<DashPoint> dashes;
    // Position in lineRenderer, advanced by 2 or kCurveSamples exactly as UpdateLineRenderer wrote
    // the points. Both must see the same stretches, or dashes are read from the wrong part of the
    // path.
    size_t index = 0;
    for (AnchorPointForBorder& stretch : anchorGroupList) {
        const size_t n = stretch.AnchorPoints.size();
        if (n < 2) continue;
        if (n == 2) {
            if (index + 1 >= lineRenderer.size()) break;
            const eng::Vec2 a = lineRenderer[index], b = lineRenderer[index + 1];
            stretch.PointCount = int(std::nearbyint(eng::Vec2::Distance(a, b) / pointDistance));
            // The end point gets no dash because the next stretch starts there: length 1 at
            // distance 0.1 gives ten dashes, at 0 to 0.9.
            for (int i = 0; i < stretch.PointCount; ++i)
                dashes.push_back({eng::Vec2::Lerp(a, b, float(i) / float(stretch.PointCount)), 0});
            index += 2;
            continue;
        }
        if (index + kCurveSamples > lineRenderer.size()) break;
        const eng::Vec2* s = &lineRenderer[index];
        double length = 0;
        for (int j = 1; j < kCurveSamples; ++j)
            length += eng::Vec2::Distance(s[j - 1], s[j]);
        stretch.PointCount = int(std::nearbyint(length / pointDistance));
        index += kCurveSamples;
        // A curve too short for one dash is skipped, but index has already moved past its samples.
        if (stretch.PointCount <= 0) continue;
        // The rounded count is spread over the real length: 1.04 at distance 0.1 gives 10 dashes
        // 0.104 apart.
        const double spacing = length / stretch.PointCount;
        dashes.push_back({s[0], 0});
        // Walk along the samples, dropping a dash every `spacing` of arc length.
        int j = 1;
        double before = 0; // arc length at sample j - 1
        for (int k = 1; k < stretch.PointCount; ++k) {
            const double want = spacing * k;
            // Stopping at the last piece keeps j inside the samples even if rounding puts `want`
            // slightly past the summed length.
            while (j < kCurveSamples - 1 && before + eng::Vec2::Distance(s[j - 1], s[j]) < want) {
                before += eng::Vec2::Distance(s[j - 1], s[j]);
                ++j;
            }
            const double piece = eng::Vec2::Distance(s[j - 1], s[j]);
            // Coinciding samples make a piece of zero length, which must not be divided by.
            const float t = piece > 0 ? float((want - before) / piece) : 0.f;
            dashes.push_back({eng::Vec2::Lerp(s[j - 1], s[j], t), 0});
        }
    }
    return dashes;
}

std::vector<eng::Vec2> SetupOutline::GenPointForStep() const {
    std::vector<eng::Vec2> corners;
    for (const AnchorPointForBorder& stretch : anchorGroupList)
        if (!stretch.AnchorPoints.empty())
            corners.push_back(anchors[size_t(stretch.AnchorPoints[0])].position + origin);
    return corners;
}

float SetupOutline::SignedAngle(eng::Vec2 from, eng::Vec2 to) {
    return std::atan2(eng::Vec2::Cross(from, to), eng::Vec2::Dot(from, to)) * eng::Mathf::Rad2Deg;
}

void SetupOutline::RotatePoint(std::vector<DashPoint>& dashes) {
    const size_t n = dashes.size();
    for (size_t i = 0; i < n; ++i) {
        // The index wraps so that the last dash turns towards the first. A path running straight
        // down gives 0 degrees.
        const eng::Vec2 to = dashes[(i + 1) % n].position - dashes[i].position;
        dashes[i].rotation = SignedAngle({0, -1}, to);
    }
}

OutlineData SetupOutline::Build(const std::string& name) {
    ApplyMirrors();
    SetUpAnchorGroupList();
    UpdateLineRenderer();
    OutlineData out;
    out.name = name;
    out.dashes = GenPoint();
    RotatePoint(out.dashes);
    out.corners = GenPointForStep();
    out.finalClothes = name;
    return out;
}

std::vector<std::string> CheckOutline(const OutlineData& outline, const std::string& finalSpriteName,
                                      size_t cornerObjects, size_t dashObjects) {
    std::vector<std::string> problems;
    // The three tests are independent, so one outline can report several problems. An empty list
    // is a problem even when the expected count is 0.
    if (finalSpriteName.empty() || finalSpriteName != outline.name)
        problems.push_back(outline.name + " null final clothes");
    if (outline.corners.empty() || outline.corners.size() != cornerObjects)
        problems.push_back(outline.name + " sai step count");
    if (outline.dashes.empty() || outline.dashes.size() != dashObjects)
        problems.push_back(outline.name + " sai dot count");
    return problems;
}

} // namespace game::authoring
