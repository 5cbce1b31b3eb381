// A garment survives a kill: the real game (the tailor executable) places pieces and decorations and is killed
// with SIGKILL in the middle of decorating; started again on the same data folder, its home card goes on with
// the garment, and the decorate scene shows the garment with the same pixels as before the kill.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/png_codec.h"
#include "game/workshop/garment_progress.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// The garment made by the first run (it starts in the pattern scene): a cloth, a colour, two decorations
// (one dragged, one grown and flipped). The picture taken last, once the dragged one has stopped flashing, is
// the one the second run must match.
constexpr const char* kMakeAndWait = R"(wait 0.8
tap ClothesMaterial_1
wait 0.3
tap Tab_Color
wait 0.3
tap ClothesColor_2
wait 0.3
tap Accept
wait 0.3
tap Next
wait-scene DecorateScene 5
wait 0.8
tap DecorateItem_Vehicle_1
wait 0.4
drag 473 360 420 250 0.4
wait 0.3
tap Tab_1
wait 0.4
tap DecorateItem_Animal_2
wait 0.4
tap ScaleUp
tap Flip
wait 3.2
screenshot before_kill.png
wait 600
)";

// The second run: from the start scene to the home card, yes, the pattern scene and on to decorating.
constexpr const char* kResume = R"(wait-scene HomeScene 10
wait-active ResumeYes 5
wait 0.5
tap ResumeYes
wait-scene PatternScene 10
wait 1.5
tap Next
wait-scene DecorateScene 10
wait 1.5
screenshot after_restart.png
quit
)";

pid_t Launch(const std::vector<std::string>& args, const std::string& log) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

/// Exit status of a child, or -1 when it ran past `seconds`.
int WaitFor(pid_t pid, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

eng::Image ReadPng(const std::string& path) {
    eng::Image image;
    auto bytes = eng::Files::ReadAllBytes(path);
    if (bytes) eng::DecodePng(*bytes, image);
    return image;
}

class ResumeAfterKill : public ::testing::Test {
protected:
    std::string dir = std::string(TAILOR_BINARY_DIR) + "/artefacts/game/ResumeAfterKill";
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/shots");
    }
    std::vector<std::string> Args(const std::string& script) const {
        return {TAILOR_EXE, "--headless", "--data-dir", dir + "/data", "--shots", dir + "/shots", "--script", script};
    }
};

TEST_F(ResumeAfterKill, TheRestartedGameGoesOnWithTheSameGarment) {
    const std::string make = dir + "/make.txt", resume = dir + "/resume.txt";
    std::ofstream(make) << kMakeAndWait;
    std::ofstream(resume) << kResume;
    std::vector<std::string> first = Args(make);
    first.insert(first.begin() + 2, {"--scene", "PatternScene"});
    const pid_t game = Launch(first, dir + "/first.log");
    ASSERT_GT(game, 0);
    // Killed once the last picture is taken and the file holds both decorations.
    const std::string file = dir + "/data/GarmentInProgress.txt";
    bool ready = false;
    for (int i = 0; i < 1800 && !ready; ++i) {
        usleep(100000);
        if (!eng::Files::Exists(dir + "/shots/before_kill.png")) continue;
        auto text = eng::Files::ReadAllText(file);
        auto garment = text ? GarmentProgress::FromJson(*text) : std::nullopt;
        ready = garment && garment->decorations.size() == 2 && garment->decorations[1].scale.x < 0;
    }
    usleep(300000); // the picture's file is complete
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(ready) << "the first run did not get there; see " << dir << "/first.log";
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_EQ(WaitFor(Launch(Args(resume), dir + "/second.log"), 300), 0) << "see " << dir << "/second.log";
    const eng::Image before = ReadPng(dir + "/shots/before_kill.png");
    const eng::Image after = ReadPng(dir + "/shots/after_restart.png");
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.width(), after.width());
    ASSERT_EQ(before.height(), after.height());
    // The garment's part of the screen (left of the control bar, which shows only in the first run).
    const int x0 = before.width() * 100 / 1280, x1 = before.width() * 650 / 1280;
    const int y0 = before.height() * 40 / 720, y1 = before.height() * 640 / 720;
    const int channels = before.format() == eng::PixelFormat::RGB24 ? 3 : 4;
    long differing = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* a = before.Row(y);
        const uint8_t* b = after.Row(y);
        for (int x = x0; x < x1; ++x, ++total)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[x * channels + c]) - int(b[x * channels + c])) > 6) {
                    ++differing;
                    break;
                }
    }
    EXPECT_LT(differing, total / 1000) << differing << " of " << total << " pixels differ";
}

} // namespace
} // namespace game
