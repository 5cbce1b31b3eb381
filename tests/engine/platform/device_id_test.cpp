/*
 * Checks that a device id is 32 lowercase hex digits, is created on first request and is then read
 * back from the preference store. Closing and reopening the same database stands for an app
 * restart.
 */
#include "engine/platform/device_id.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/preference_store.h"

namespace {

namespace fs = std::filesystem;

TEST(DeviceIdTest, MadeOnceAndKeptInTheStore) {
    const fs::path dir = fs::path(TAILOR_BINARY_DIR) / "test-tmp" / "device-id";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite").string();
    std::string id;
    {
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        id = eng::DeviceId::Get(store);
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(eng::DeviceId::Get(store), id);
    }
    {
        eng::PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(eng::DeviceId::Get(store), id); // survives a restart
        // A stored value that does not look like an id is replaced by a new one instead of being
        // returned.
        store.SetString(eng::DeviceId::kPreferenceKey, "not an id");
        const std::string replaced = eng::DeviceId::Get(store);
        EXPECT_NE(replaced, id);
        EXPECT_EQ(replaced.size(), 32u);
    }
    eng::PreferenceStore other;
    ASSERT_TRUE(other.Open(":memory:"));
    EXPECT_NE(eng::DeviceId::Get(other), id); // random, not derived from the machine
    fs::remove_all(dir);
}

} // namespace
