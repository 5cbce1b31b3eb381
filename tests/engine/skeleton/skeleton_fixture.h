#pragma once
// The fixture rig (fixtures/make_fixture.py writes it): loaders and small helpers shared by the skeleton
// tests. Without GL the atlases load as text only; GL tests load the pictures too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"

namespace eng::testing {

inline std::string FixturePath(const std::string& name) {
    return std::string(TAILOR_SOURCE_DIR) + "/tests/engine/skeleton/fixtures/" + name;
}

struct FixtureRig {
    std::shared_ptr<Atlas> atlas;
    std::shared_ptr<Atlas> alt;
    std::shared_ptr<SkeletonData> data;
};

inline FixtureRig LoadFixture(bool textures = false) {
    FixtureRig rig;
    AtlasOptions options;
    options.loadTextures = textures;
    rig.atlas = Atlas::Load(FixturePath("rig.atlas"), options);
    rig.alt = Atlas::Load(FixturePath("alt.atlas"), options);
    if (rig.atlas) rig.data = SkeletonJson::Load(FixturePath("rig.json"), {rig.atlas});
    return rig;
}

/// Captures log lines for the lifetime of the object.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink(nullptr); }
};

} // namespace eng::testing
