/*
 * Checks that the rewarded-video window is measured with TimeManager's server-based time when the
 * device clock is wrong. The fixture installs a fake device clock and a fixed server time first,
 * then the test creates a TimeManager and lets Configuration read the window from PlayerPrefs.
 */
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/TimeManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/GameWorldFixture.h"

using namespace std::chrono;
using engine::PlayerPrefs;

namespace {

// A device an hour ahead of UTC whose wall clock the player has moved a year forward: the rewarded
// window must follow the server's time, not the device's.
class MovedDevice : public DeviceClock {
public:
    UtcTime UtcNow() const override { return sys_days{2027y / 3 / 1} + 9h; }
    DateTime ToLocal(UtcTime time) const override { return DateTime{time.time_since_epoch() + hours{1}}; }
    double MonotonicSeconds() const override { return 100.0; }
};

class ConfigurationClockTest : public testsupport::GameWorldFixture {
protected:
    ConfigurationClockTest() {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        Configuration::Services() = {};
        TimeManager::SetDeviceClock(&device);
        TimeManager::SetServerTimeSource([] { return std::string("2026-03-01T12:00:00Z"); });
    }
    // The clock is a member of this fixture, so TimeManager must let go of it here, before the
    // member is destroyed.
    ~ConfigurationClockTest() override {
        TimeManager::SetDeviceClock(nullptr);
        TimeManager::SetServerTimeSource(nullptr);
        PlayerPrefs::DeleteAll();
    }
    MovedDevice device;
};

}  // namespace

TEST_F(ConfigurationClockTest, RewardedWindowRunsOnTheTrustedClock) {
    Make<TimeManager>("TimeManager");
    // The server's 12:00 UTC is 13:00 on a device one hour ahead.
    const DateTime trustedNow = DateTime{local_days{2026y / 3 / 1}} + 13h;
    const struct {
        minutes ago;
        int count;
    } cases[] = {{minutes{239}, 2}, {minutes{241}, 0}};
    // The window is 240 minutes. By the device's own date both starts would be long expired and
    // the first count would be 0.
    for (const auto& c : cases) {
        PlayerPrefs::SetString("lastTimeVideoRewardedActive", DateTimeText::ToUsGeneral(trustedNow - c.ago));
        PlayerPrefs::SetInt("VideoRewardedShown", 2);
        Configuration config;
        EXPECT_EQ(config.VideoRewardedCount(), c.count) << c.ago.count();
    }
    EXPECT_EQ(PlayerPrefs::GetString("lastTimeVideoRewardedActive"), "3/1/2026 1:00:00 PM");
}
