// skeleton-probe, the rig inspection tool, loads each child rig from the generated files and plays its
// animations in every skin: the bones the game moves and the face are in every frame it prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

#ifdef SKELETON_PROBE
// Runs the rig inspection tool as a separate process, once for each listed set of rig, skin and
// animation, and checks the JSON it prints. Each run writes its output over the same probe.json,
// so a run must be parsed and checked before the next one starts. The test is compiled only when
// SKELETON_PROBE is defined.
TEST(ChildRigProbe, PlaysEachRigInEverySkin) {
    struct Case {
        const char* rig;
        const char* skin;
        const char* animation;
    };
    const Case cases[] = {{"CharGirl", "girl1", "walk_vui"},    {"CharGirl", "girl2", "chup_anh/3"},
                          {"CharGirl", "girl3", "lencan/dung"}, {"CharBoy", "boy1", "walk_buon"},
                          {"CharBoy", "boy2", "chup_anh/7"},    {"CharBoy", "boy3", "thatvong"}};
    const auto out = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "content" / "probe.json";
    std::filesystem::create_directories(out.parent_path());
    for (const Case& c : cases) {
        const std::string rig = Builtin(std::string("CharacterPrefab/") + c.rig);
        // Leak detection is turned off for the tool, because a leak report at exit would make its
        // status non-zero and fail the run. The leading assignment needs a POSIX shell.
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + SKELETON_PROBE +
                                    "\" --skeleton \"" + rig + ".json\" --atlas \"" + rig + ".atlas\" --skin " +
                                    c.skin + " --animation " + c.animation + " --times 0,0.4,0.8,1.2 > \"" +
                                    out.string() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream file(out);
        // With exceptions off, broken output gives a discarded value, so the next assertion can
        // name the animation.
        const nlohmann::json printed = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(printed.is_discarded()) << c.animation;
        // One frame for each of the four values given to --times.
        ASSERT_EQ(printed["frames"].size(), 4u) << c.animation;
        for (const auto& frame : printed["frames"]) {
            for (const char* bone : {"ao", "L_day", "R_day", "head"})
                EXPECT_TRUE(frame["bones"].contains(bone)) << bone;
            EXPECT_TRUE(frame["slots"]["eyes"]["attachment"].is_string()) << c.skin << " " << c.animation;
            EXPECT_EQ(frame["slots"]["shirt2"]["attachment"], "shirt0") << c.skin;
            // The type is tested first because get<double> throws on a value that is not a number,
            // such as null.
            for (const auto& [slot, s] : frame["slots"].items())
                for (const auto& v : s["vertices"])
                    ASSERT_TRUE(v.is_number() && std::isfinite(v.get<double>())) << slot;
        }
    }
}
#endif

} // namespace
} // namespace content_tests
