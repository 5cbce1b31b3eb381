/*
 * Checks how availability follows from the content address, the offline switch and the last
 * reported answer. A file address counts as reachable by itself, while an http address needs a
 * good answer that is still fresh; without one the query returns false and starts a probe. This
 * state is static, so the fixture resets it on both sides of each test.
 */
#include "engine/platform/reachability.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using eng::Reachability;

class ReachabilityTest : public testing::Test {
protected:
    void SetUp() override { Reachability::Reset(); }
    void TearDown() override { Reachability::Reset(); }
};

TEST_F(ReachabilityTest, FileContentIsReachableUnlessOffline) {
    EXPECT_FALSE(Reachability::IsInternetAvailable()); // no content URL at all
    Reachability::SetContentUrl("file:///opt/tailor/content/remote/");
    EXPECT_TRUE(Reachability::IsInternetAvailable());
    Reachability::SetOffline(true);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
}

TEST_F(ReachabilityTest, HttpServerIsReachableWhileItAnsweredRecently) {
    int probes = 0;
    Reachability::SetProbe([&] { ++probes; });
    Reachability::SetFreshSeconds(0.2);
    Reachability::SetContentUrl("http://127.0.0.1:8000/");
    EXPECT_FALSE(Reachability::IsInternetAvailable()); // nothing known yet: asks the probe
    EXPECT_FALSE(Reachability::IsInternetAvailable()); // ...only once per freshness window
    EXPECT_EQ(probes, 1);

    Reachability::ReportAnswer(true);
    EXPECT_TRUE(Reachability::IsInternetAvailable());
    Reachability::ReportAnswer(false);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
    Reachability::ReportAnswer(true);
    // Offline outranks a good, fresh answer.
    Reachability::SetOffline(true);
    EXPECT_FALSE(Reachability::IsInternetAvailable());
    Reachability::SetOffline(false);

    // 300 ms is past the 0.2 s window, so the good answer no longer counts.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(Reachability::IsInternetAvailable()); // the answer went stale: probe again
    EXPECT_EQ(probes, 2);
}

} // namespace
