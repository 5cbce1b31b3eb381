#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"

namespace eng::testing {

/// A clean world for each test: no scenes, no objects, time at zero, frames of 1/60 s.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Time::Reset();
    }
    void TearDown() override { SceneManager::Reset(); }
    std::vector<std::string> log; // outlives the objects, which may still write to it while torn down
    static void Frames(int n = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) PlayerLoop::Step(dt);
    }
};

/// Records its lifecycle calls into a shared log as "name:Call".
class Recorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    bool update = true;
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        if (update) Add("Update");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* call) {
        if (log) log->push_back(gameObject()->name + ":" + call);
    }
};

} // namespace eng::testing
