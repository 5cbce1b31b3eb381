#pragma once
// Shared by the content tests: where the build's generated content is, loading the child rigs as the game
// does (rig units x 0.01 = world units), and capturing log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_json.h"

namespace content_tests {

inline std::string ContentDir() {
#ifdef TAILOR_CONTENT_DIR
    return TAILOR_CONTENT_DIR;
#else
    return std::string(TAILOR_BINARY_DIR) + "/content";
#endif
}

/// The built-in resource folder of the generated content.
inline std::string Builtin(const std::string& path) {
    return ContentDir() + "/builtin/" + path;
}

struct Rig {
    std::string name;
    bool girl = true;
    std::shared_ptr<eng::Atlas> atlas;
    std::shared_ptr<eng::SkeletonData> data;
    std::string error;
};

/// "CharGirl" or "CharBoy" from builtin/CharacterPrefab/, with or without the page textures (GL).
inline Rig LoadRig(const std::string& name, bool textures = false) {
    Rig rig;
    rig.name = name;
    rig.girl = name == "CharGirl";
    eng::AtlasOptions atlasOptions;
    atlasOptions.loadTextures = textures;
    rig.atlas = eng::Atlas::Load(Builtin("CharacterPrefab/" + name + ".atlas"), atlasOptions, &rig.error);
    if (!rig.atlas) return rig;
    eng::SkeletonJsonOptions options;
    options.scale = 0.01f;
    rig.data = eng::SkeletonJson::Load(Builtin("CharacterPrefab/" + name + ".json"), {rig.atlas}, options, &rig.error);
    return rig;
}

inline std::vector<std::string> Skins(bool girl) {
    return girl ? std::vector<std::string>{"girl1", "girl2", "girl3"}
                : std::vector<std::string>{"boy1", "boy2", "boy3"};
}

/// Captures log lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        eng::Log::SetSink([this](eng::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { eng::Log::SetSink(nullptr); }
};

} // namespace content_tests
