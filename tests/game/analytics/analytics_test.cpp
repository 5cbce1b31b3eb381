// The analytics component and the usage log: events wait until the service is ready and then go out in
// order, the name rule, the start-up check's answer handed from its worker thread to the main loop, event
// names of the usage log, and what is still queued at shutdown.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/device_id.h"
#include "engine/platform/preference_store.h"
#include "game/analytics/local_analytics_service.h"
#include "game/core/game_logger.h"
#include "tests/game/analytics/analytics_fixture.h"

namespace game {
namespace {

using testing::AnalyticsTest;
using Names = std::vector<std::string>;

TEST_F(AnalyticsTest, EventsWaitForReadinessThenGoOutInOrder) {
    auto service = UseRecordingService();
    LoadScene("HomeScene");
    QuillAnalytics::CreateAnalyticsObjects();
    Frames(2);
    ASSERT_NE(QuillAnalytics::instance, nullptr);
    ASSERT_EQ(service->checks, 1);

    for (const char* name : {"first", "second", "third"})
        QuillAnalytics::instance->LogEvent(name);
    Frames(3);
    EXPECT_TRUE(service->Names().empty()); // not ready: all three wait
    EXPECT_FALSE(QuillCheckInitService::IsInitialized);

    ASSERT_TRUE(service->Answer(DependencyStatus::Available)); // from another thread
    EXPECT_FALSE(QuillCheckInitService::IsInitialized);        // nothing happens off the main loop
    Frames(1);
    EXPECT_TRUE(QuillCheckInitService::IsInitialized);
    EXPECT_TRUE(QuillAnalytics::instance->IsServiceReady());
    EXPECT_TRUE(service->collecting);
    QuillAnalytics::instance->LogEvent("fourth");
    EXPECT_EQ(service->Names(), (Names{"first", "second", "third", "fourth"}));
    for (auto id : service->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(service->fixes, 0);
}

TEST_F(AnalyticsTest, AnalyticsStartedAfterASuccessfulCheckIsReadyAtOnce) {
    auto service = UseRecordingService();
    LoadScene("HomeScene");
    eng::GameObject::Create("QuillCheckInitService")->AddComponent<QuillCheckInitService>();
    Frames(1);
    ASSERT_TRUE(service->Answer(DependencyStatus::Available));
    Frames(1);
    ASSERT_TRUE(QuillCheckInitService::IsInitialized);
    QuillAnalytics* analytics = QuillAnalytics::GetInstance(); // made on demand, kept across scenes
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->gameObject()->name, QuillAnalytics::kCreatedObjectName);
    Frames(1);
    analytics->LogEvent("now");
    EXPECT_EQ(service->Names(), (Names{"now"}));
    LoadScene("HomeScene");
    EXPECT_EQ(QuillAnalytics::GetInstance(), analytics);
}

TEST_F(AnalyticsTest, FailedCheckTriesAFixThenLeavesEventsQueuedAndWritesThemAtShutdown) {
    auto service = UseRecordingService();
    std::vector<std::string> errors;
    eng::Log::SetSink([&](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Error) errors.push_back(line);
    });
    LoadScene("HomeScene");
    QuillAnalytics::CreateAnalyticsObjects();
    Frames(2);
    int failed = 0;
    QuillCheckInitService::GetInstance()->OnInitFailed.Subscribe([&] { ++failed; });
    ASSERT_TRUE(service->Answer(DependencyStatus::UnavailableMissing));
    Frames(2); // the answer, then the fix's report, each handed to the main loop
    EXPECT_EQ(service->fixes, 1);
    ASSERT_TRUE(service->Answer(DependencyStatus::UnavailablePermission));
    Frames(1);
    EXPECT_EQ(service->checks, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(QuillCheckInitService::IsInitialized);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UnavailablePermission"), std::string::npos);

    QuillAnalytics::instance->LogEvent("a");
    QuillAnalytics::instance->LogEvent("b");
    Frames(2);
    EXPECT_TRUE(service->Names().empty());
    eng::Log::SetSink(nullptr);
    eng::SceneManager::Reset(); // the game quits
    EXPECT_EQ(service->Names(), (Names{"a", "b"}));
    EXPECT_GE(service->flushes, 1);
}

TEST_F(AnalyticsTest, NamesLoseTheirSpacesThenAreCutAt40) {
    const std::string forty(40, 'x');
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"btn Play HomeScene", "btnPlayHomeScene"},
        {"  lead and trail  ", "leadandtrail"},
        {forty, forty},                     // 40 go whole
        {forty + "y", forty.substr(0, 39)}, // 41 become 39
        {std::string(45, 'z'), std::string(39, 'z')},
        {"  " + forty, forty}, // the length counts after the spaces go
        {forty.substr(0, 20) + " " + forty.substr(0, 21), forty.substr(0, 39)},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsManager::SanitizeEventName(c.in), c.out) << c.in;

    auto service = UseRecordingService();
    LoadScene("HomeScene");
    QuillAnalytics* analytics = QuillAnalytics::GetInstance();
    analytics->InitializeService();
    analytics->LogEvent("Scene HomeScene");
    analytics->LogEvent("with param", "index", 12); // the forms with parameters keep the name as given
    analytics->LogEvent("with list", {AnalyticsParam::String("kind", "Pattern"), AnalyticsParam::Double("x", 0.5)});
    ASSERT_EQ(service->Names(), (Names{"SceneHomeScene", "with param", "with list"}));
    ASSERT_EQ(service->events[1].parameters.size(), 1u);
    EXPECT_EQ(service->events[1].parameters[0].Type, 3);
    EXPECT_EQ(service->events[1].parameters[0].IntValue, 12);
    EXPECT_EQ(service->events[2].parameters[1].DoubleValue, 0.5);
    EXPECT_EQ(service->events[0].localTicks, platform->ticks); // stamped with the local time it was raised
}

TEST_F(AnalyticsTest, UsageLogBuildsItsEventNames) {
    auto service = UseRecordingService();
    LoadScene("HomeScene");
    // Without an analytics component nothing happens and none is made.
    GameLogger::LogButtonGame("Play");
    GameLogger::DisplayLoadScene(NameScene::ShopScene);
    EXPECT_EQ(eng::FindObjectOfType<QuillAnalytics>(true), nullptr);

    QuillAnalytics* analytics = QuillAnalytics::GetInstance();
    analytics->InitializeService();
    GameLogger::LogButtonGame("Play");
    GameLogger::DisplayLoadScene("ChooseCharScene");
    GameLogger::DisplayLoadScene(NameScene::MeasureScene);
    GameLogger::LogStepGameplay(1, "CutWithScissors");
    GameLogger::LogStepGameplay(4, "IronMachine");
    GameLogger::DisplayCurrentTool(ToolEnum::Tool_Chalk);
    GameLogger::LogStartMinigame("SkeinCatching");
    GameLogger::LogTailorDone(ResourceItemType::Girl_Dress, 7);
    GameLogger::LogButtonGame("PlayMiniGame_Car Delivery"); // spaces go here too
    EXPECT_EQ(service->Names(),
              (Names{"btn_Play_HomeScene", "Scene_ChooseCharScene", "Scene_MeasureScene", "step_1_CutWithScissors",
                     "step_4_IronMachine", "Tool_Tool_Chalk", "StartMiniGame_SkeinCatching", "tailor_done_Girl_Dress_7",
                     "btn_PlayMiniGame_CarDelivery_HomeScene"}));
}

TEST_F(AnalyticsTest, ANewerInstanceReplacesTheOlderAndKeepsItsQueue) {
    auto service = UseRecordingService();
    LoadScene("HomeScene");
    QuillAnalytics* older = QuillAnalytics::GetInstance();
    older->LogEvent("waiting");
    QuillAnalytics* newer = eng::GameObject::Create("Second")->AddComponent<QuillAnalytics>();
    Frames(1);
    EXPECT_EQ(QuillAnalytics::instance, newer);
    EXPECT_EQ(eng::FindObjectsOfType<QuillAnalytics>(true).size(), 1u);
    newer->InitializeService();
    EXPECT_EQ(service->Names(), (Names{"waiting"}));
}

TEST_F(AnalyticsTest, LocalServiceWritesTheEventsFileAndKeepsTheDeviceIdOut) {
    // The game's own service, as the start scene makes it: no collector set.
    LoadScene("HomeScene");
    QuillAnalytics::CreateAnalyticsObjects();
    Frames(1);
    QuillAnalytics::instance->LogEvent("before ready");
    // The readiness report comes from a worker thread: wait in wall time, not frames (a busy machine).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!QuillCheckInitService::IsInitialized && std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(QuillCheckInitService::IsInitialized);
    QuillAnalytics::instance->LogEvent("btn Play HomeScene");
    EXPECT_EQ(QuillAnalytics::instance->deviceID, "");
    QuillAnalytics::instance->LogEvent("not yet flushed"); // written at shutdown
    eng::SceneManager::Reset();

    std::ifstream in(DataDir() + "/analytics/events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (Names{R"({"name":"beforeready","time":"2024-01-01T00:00:00"})",
                            R"({"name":"btnPlayHomeScene","time":"2024-01-01T00:00:00"})",
                            R"({"name":"notyetflushed","time":"2024-01-01T00:00:00"})"}));
    EXPECT_FALSE(eng::Prefs::HasKey(eng::DeviceId::kPreferenceKey)); // never even made
}

TEST_F(AnalyticsTest, EventsQueuedWhenTheGameQuitsReachTheFile) {
    // Never ready (no start-up checker): the events still end up in the file when the engine shuts down.
    LoadScene("HomeScene");
    QuillAnalytics* analytics = QuillAnalytics::GetInstance();
    Frames(1);
    for (const char* name : {"one", "two", "three"})
        analytics->LogEvent(name);
    engine.reset();
    std::ifstream in(DataDir() + "/analytics/events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"one\""), std::string::npos);
    EXPECT_NE(lines[2].find("\"three\""), std::string::npos);
}

} // namespace
} // namespace game
