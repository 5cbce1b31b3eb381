// The local analytics service on its own: the JSON-lines file, local time stamps, and the optional
// collector reached over real HTTP with retries (a small Python collector on 127.0.0.1).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/http_post.h"
#include "engine/platform/clock.h"
#include "game/analytics/local_analytics_service.h"
#include "tests/game/analytics/collector_server.h"

namespace game {
namespace {

// Drives LocalAnalyticsService from outside, with a scratch folder and events of fixed time, so
// that expected lines can be written out in full. Events enter through LogEvent; Flush or the
// destructor brings them to the file, and FlushUploads waits for the collector. The tests then
// read back what arrived, with Lines() for the file and Received() for the collector. Reading
// before the matching flush would race with the service's own work.
class LocalServiceTest : public ::testing::Test {
protected:
    // The folder is emptied before the test as well as after it, because a run that was cut short
    // leaves files behind and the tests count lines. The test's name in the path keeps tests from
    // sharing a file.
    void SetUp() override {
        dir = std::string(TAILOR_BINARY_DIR) + "/test-tmp/game-analytics/" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // With an empty url the service has no collector and only writes the file. The device
    // identifier is fixed so that an upload's body can be compared with it, and the first retry
    // delay of 0.05 s keeps the tests with refused uploads short.
    LocalAnalyticsOptions Options(const std::string& url = "") const {
        LocalAnalyticsOptions o;
        o.filePath = dir + "/analytics/events.jsonl";
        o.collectorUrl = url;
        o.deviceId = "0123456789abcdef0123456789abcdef";
        o.firstRetryDelaySeconds = 0.05;
        o.timeoutSeconds = 5;
        return o;
    }
    // A file that does not exist gives an empty list, the same as an empty file.
    std::vector<std::string> Lines(const std::string& path) const {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The time is 2024-03-05 09:30 plus the given second, so Event("pick", 3) must come out as
    // 09:30:03.
    static AnalyticsEvent Event(std::string name, int second = 0) {
        return {std::move(name), {}, eng::Clock::TicksOfCivil(2024, 3, 5, 9, 30, second)};
    }

    std::string dir;
};

TEST_F(LocalServiceTest, LocalTimeText) {
    struct Case {
        int64_t ticks;
        const char* text;
    };
    // Ticks count from 0001-01-01, 10,000,000 to the second. A day has 864,000,000,000 of them, so
    // the first value is exactly 738,885 days. Adding 9,999,999 stays one tick short of the next
    // second, so 12:00:07 must not become 12:00:08.
    const Case cases[] = {
        {638396640000000000, "2024-01-01T00:00:00"},
        {eng::Clock::TicksOfCivil(2020, 2, 29, 23, 59, 59), "2020-02-29T23:59:59"},
        {eng::Clock::TicksOfCivil(2100, 3, 1, 12, 0, 7) + 9999999, "2100-03-01T12:00:07"}, // fraction dropped
        {eng::Clock::kUnixEpochTicks, "1970-01-01T00:00:00"},
        {0, "0001-01-01T00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalAnalyticsService::LocalTimeText(c.ticks), c.text);
}

TEST_F(LocalServiceTest, EventLinesAndParameters) {
    AnalyticsEvent withParams = Event("pick", 3);
    // One parameter of each kind, expected in the order given here. 1 << 40 is 1099511627776,
    // which would be lost if the value went through 32 bits.
    withParams.parameters = {AnalyticsParam::String("kind", "Pattern"), AnalyticsParam::Int("index", 12),
                             AnalyticsParam::Long("big", int64_t(1) << 40), AnalyticsParam::Double("x", 0.25)};
    EXPECT_EQ(
        LocalAnalyticsService::EventLine(withParams),
        R"({"name":"pick","time":"2024-03-05T09:30:03","params":{"kind":"Pattern","index":12,"big":1099511627776,"x":0.25}})");
    EXPECT_EQ(LocalAnalyticsService::EventLine(Event("bad \xff name")), // never throws on bytes that are not UTF-8
              "{\"name\":\"bad \xEF\xBF\xBD name\",\"time\":\"2024-03-05T09:30:00\"}");

    {
        // The inner block ends the service's life before the file is read again: "c" is logged
        // after the last Flush, so the third line can only come from the destructor.
        LocalAnalyticsService service(Options());
        EXPECT_EQ(service.DeviceId(), ""); // no collector: the identifier is not used
        service.LogEvent(Event("a"));
        service.LogEvent(withParams);
        service.Flush();
        EXPECT_EQ(Lines(service.filePath()).size(), 2u);
        service.LogEvent(Event("c")); // left for the destructor
    }
    const auto lines = Lines(dir + "/analytics/events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"name":"a","time":"2024-03-05T09:30:00"})");
    EXPECT_EQ(lines[2], R"({"name":"c","time":"2024-03-05T09:30:00"})");
}

TEST_F(LocalServiceTest, FileRotatesPastItsCap) {
    LocalAnalyticsOptions o = Options();
    // A line here is 46 characters and a line break, 47 bytes. Two lines make 94 and the third
    // reaches 141, past the cap, so six events (282 bytes) cannot stay in one file.
    o.rotateBytes = 100;
    LocalAnalyticsService service(o);
    for (int i = 0; i < 6; ++i) {
        service.LogEvent(Event("event" + std::to_string(i)));
        service.Flush();
    }
    const auto current = Lines(service.filePath());
    const auto older = Lines(dir + "/analytics/events.1.jsonl");
    EXPECT_FALSE(older.empty());
    ASSERT_FALSE(current.empty());
    EXPECT_NE(current.back().find("event5"), std::string::npos);
    // Each file stays within the cap plus the line that crossed it.
    EXPECT_LE(std::filesystem::file_size(service.filePath()), 100 + current.back().size() + 1);
}

TEST_F(LocalServiceTest, DependencyCheckAnswersOnAWorkerThread) {
    LocalAnalyticsService service(Options());
    std::mutex m;
    std::condition_variable cv;
    std::optional<DependencyStatus> answer;
    std::thread::id thread;
    // The callback takes the same mutex as the waiting test and sets the answer under it, so the
    // wait's condition sees the answer and the thread id together.
    service.CheckDependenciesAsync([&](DependencyStatus s) {
        std::lock_guard lock(m);
        answer = s;
        thread = std::this_thread::get_id();
        cv.notify_all();
    });
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, DependencyStatus::Available);
    EXPECT_NE(thread, std::this_thread::get_id());

    // A file where the folder should be: the service cannot write.
    std::ofstream(dir + "/blocked") << "x";
    LocalAnalyticsOptions o = Options();
    o.filePath = dir + "/blocked/events.jsonl";
    LocalAnalyticsService blocked(o);
    // The wait returned with the mutex held again, so the old answer is cleared before the second
    // callback can write its own. Without the reset the next wait would end at once on the first
    // service's answer.
    answer.reset();
    blocked.CheckDependenciesAsync([&](DependencyStatus s) {
        std::lock_guard l(m);
        answer = s;
        cv.notify_all();
    });
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return answer.has_value(); }));
    EXPECT_NE(*answer, DependencyStatus::Available);
}

TEST_F(LocalServiceTest, HttpPostAnswers) {
    testing::CollectorServer server;
    ASSERT_TRUE(server.Start(dir + "/received.txt", 1));
    const std::string dead = "http://127.0.0.1:" + std::to_string(testing::CollectorServer::FreePort()) + "/";
    struct Case {
        std::string url;
        bool ok, answered;
        long status;
    };
    // The order matters: the collector refuses one request, so the same url gives 503 first and
    // 200 second. A refusal still counts as answered; a dead port or an unusable url has no answer
    // and status 0.
    const Case cases[] = {
        {server.url(), false, true, 503}, // the collector refuses its first request
        {server.url(), true, true, 200},       {dead, false, false, 0},
        {"ftp://127.0.0.1/", false, false, 0}, {"not a url", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        eng::HttpPostResult r = eng::HttpPost::Send(c.url, R"({"x":1})");
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.answered, c.answered);
        EXPECT_EQ(r.httpStatus, c.status);
        EXPECT_EQ(r.error.empty(), c.ok);
    }
    const auto received = server.Received();
    // Just the two posts to the live collector arrived; the other three cases have nothing to add
    // here.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], R"(200 application/json {"x":1})");
}

TEST_F(LocalServiceTest, CollectorGetsBatchesInOrderAfterRetries) {
    testing::CollectorServer server;
    ASSERT_TRUE(server.Start(dir + "/received.txt", 2)); // two refusals, then accepted
    LocalAnalyticsService service(Options(server.url()));
    service.LogEvent(Event("before collection")); // collection off: kept on the device only
    service.SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 3; ++i)
        service.LogEvent(Event("e" + std::to_string(i), i));
    service.FlushUploads();
    // Refused attempts are not failed batches: a batch that gets through on a later attempt counts
    // as uploaded only.
    EXPECT_EQ(service.UploadedEvents(), 3u);
    EXPECT_EQ(service.FailedBatches(), 0u);
    const auto received = server.Received();
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(received[0].rfind("503 ", 0), 0u);
    EXPECT_EQ(received[1].rfind("503 ", 0), 0u);
    std::vector<std::string> names;
    // How the three events are split into batches is left open, so the names are gathered across
    // all accepted bodies. Starting at 2 skips the two refusals, whose bodies would repeat events.
    for (size_t i = 2; i < received.size(); ++i) {
        ASSERT_EQ(received[i].rfind("200 application/json ", 0), 0u) << received[i];
        const auto body = nlohmann::json::parse(received[i].substr(std::string("200 application/json ").size()));
        EXPECT_EQ(body["deviceId"], "0123456789abcdef0123456789abcdef");
        for (const auto& e : body["events"])
            names.push_back(e["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"e0", "e1", "e2"}));
    EXPECT_EQ(Lines(service.filePath()).size(), 4u); // every event is in the file as well
}

TEST_F(LocalServiceTest, DeadCollectorGivesUpAndKeepsTheFile) {
    const std::string dead = "http://127.0.0.1:" + std::to_string(testing::CollectorServer::FreePort()) + "/";
    LocalAnalyticsOptions o = Options(dead);
    o.maxAttempts = 3;
    LocalAnalyticsService service(o);
    service.SetAnalyticsCollectionEnabled(true);
    service.LogEvent(Event("lost upload"));
    service.Flush(); // the file does not wait for the collector
    EXPECT_EQ(Lines(service.filePath()).size(), 1u);
    service.FlushUploads(); // returns once the attempts are used up
    // The count is per batch, not per attempt: three tries of one batch make one failure.
    EXPECT_EQ(service.FailedBatches(), 1u);
    EXPECT_EQ(service.UploadedEvents(), 0u);
    EXPECT_EQ(Lines(service.filePath()).size(), 1u);
}

} // namespace
} // namespace game
