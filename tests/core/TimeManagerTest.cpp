/*
 * Checks that the game clock takes its start from the server's time, or from the device when that
 * is unknown, and then moves by elapsed time alone. The fixture installs a FakeDevice and a server
 * text as TimeManager's static sources, so they have to be in place before a TimeManager is made.
 * Tests move the two device clocks together with Pass, or the wall clock alone to imitate a
 * changed setting, and compare local times. The last test covers the parser for server times by
 * itself.
 */
#include <gtest/gtest.h>

#include "core/DateTimeText.h"
#include "core/Logger.h"
#include "core/ServerTimeText.h"
#include "core/TimeManager.h"
#include "tests/support/GameWorldFixture.h"
#include "tests/support/LogCapture.h"

using namespace std::chrono;

namespace {

/// A device whose wall clock, zone and elapsed time the test sets.
class FakeDevice : public DeviceClock {
public:
    UtcTime UtcNow() const override { return utc; }
    DateTime ToLocal(UtcTime time) const override { return DateTime{time.time_since_epoch() + offset}; }
    double MonotonicSeconds() const override { return monotonic; }

    /// Time passes: the wall clock and the monotonic clock move together.
    void Pass(double seconds) {
        // Tests that change utc directly leave monotonic alone, which is how a player's change of
        // the clock differs from time passing. The wall clock moves in whole milliseconds; a
        // smaller rest is cut off.
        monotonic += seconds;
        utc += milliseconds{static_cast<long long>(seconds * 1000)};
    }

    // 09:00 UTC with the two-hour offset is 11:00 local, the start from which the expected times
    // below are worked out.
    UtcTime utc = sys_days{2026y / 3 / 1} + 9h;
    hours offset{2};
    double monotonic = 5000.0;
};

DateTime Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return DateTime{local_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

class TimeManagerTest : public testsupport::GameWorldFixture {
protected:
    TimeManagerTest() {
        TimeManager::SetDeviceClock(&device);
        // The source reads the member each time it is asked, so a test can change the server's
        // answer after the clock has started.
        TimeManager::SetServerTimeSource([this] { return server; });
        logger = Make<Logger>("Logger");
        logger->debug = true;
    }
    ~TimeManagerTest() override {
        // The sources are static and point into this fixture, so they are cleared before its
        // members go.
        TimeManager::SetDeviceClock(nullptr);
        TimeManager::SetServerTimeSource(nullptr);
    }

    FakeDevice device;
    std::string server;
    Logger* logger = nullptr;
};

}  // namespace

TEST_F(TimeManagerTest, ServerTimeKnownAtStartAdvancesByElapsedTimeOnly) {
    server = "2026-03-01T12:00:00Z";
    testsupport::LogCapture capture;
    // The capture above has to exist already, because the Start line is logged while the component
    // is made. 12:00 UTC appears as 2 PM in the +2 zone.
    TimeManager* clock = Make<TimeManager>("TimeManager");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, "TQV - TimeManager - TimeManager Start: 3/1/2026 2:00:00 PM"));
    device.Pass(90.0);
    device.utc += hours{-5};  // the player moves the device clock back
    Step();
    // 14:00:00 plus the 90 s of elapsed time; the five hours taken off the wall clock leave no
    // trace.
    EXPECT_EQ(clock->GetNowTime(), Local(2026, 3, 1, 14, 1, 30));
    EXPECT_EQ(TimeManager::Instance(), clock);
}

TEST_F(TimeManagerTest, UnknownOrUnreadableServerTimeFallsBackAsTheClockDescribes) {
    // A server time first known at the read counts for that moment, and the start is worked back
    // from it: 22:00:00 less 100 s is the 9:58:20 PM in the log. Without a readable one the
    // device's 11:00:00 at the start holds, and the read gives 11:01:40.
    struct Case {
        const char* name;
        std::string atStart;       // server text when the clock first runs
        std::string atFirstRead;   // server text at the first GetNowTime
        DateTime expectedFirst;    // 100 s after start
        const char* line;
    };
    // Device: 09:00 UTC at start, +2 h zone -> 11:00 local; 100 s pass before the first read.
    const Case cases[] = {
        {"known later", "", "2026-03-01 20:00:00", Local(2026, 3, 1, 22, 0, 0), "TimeManager Update: 3/1/2026 9:58:20 PM"},
        {"never", "", "", Local(2026, 3, 1, 11, 1, 40), "TimeManager Update: 3/1/2026 11:00:00 AM"},
        {"malformed", "tomorrow-ish", "", Local(2026, 3, 1, 11, 1, 40), "TimeManager Update: 3/1/2026 11:00:00 AM"},
        {"malformed later", "", "2026-02-30T10:00:00Z", Local(2026, 3, 1, 11, 1, 40), "TimeManager Update: 3/1/2026 11:00:00 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before moved both clocks, so each one begins with a new device at 09:00 UTC.
        device = FakeDevice();
        server = c.atStart;
        TimeManager* clock = Make<TimeManager>("TimeManager");
        device.Pass(100.0);
        server = c.atFirstRead;
        testsupport::LogCapture capture;
        EXPECT_EQ(clock->GetNowTime(), c.expectedFirst);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, c.line));
        // From then on only elapsed time moves it, whatever the device clock or the server does.
        device.Pass(30.0);
        device.utc += hours{7};
        server = "2030-01-01T00:00:00Z";
        EXPECT_EQ(clock->GetNowTime(), c.expectedFirst + seconds{30});
        // The old clock goes at once, since one made beside it would be a later copy and stay
        // unregistered.
        engine::Object::DestroyImmediate(clock->gameObject());
    }
}

TEST_F(TimeManagerTest, SuspendedTimeCountsAndDebugModeUsesTheDeviceClock) {
    TimeManager* clock = Make<TimeManager>("TimeManager");
    const DateTime first = clock->GetNowTime();
    // No Step follows, so the hour can only come from the monotonic clock and not from summed
    // frame times.
    device.Pass(3600.0);  // an hour asleep: no frames ran at all
    EXPECT_EQ(clock->GetNowTime(), first + hours{1});
    EXPECT_DOUBLE_EQ(clock->timeInSession(), 3600.0);
    // Debug mode gives up the protection on purpose: the 48 hours added to the wall clock show in
    // full.
    clock->_debugMode = true;
    device.utc += hours{48};
    EXPECT_EQ(clock->GetNowTime(), device.LocalNow());
}

TEST_F(TimeManagerTest, ALaterCopyStaysUnregistered) {
    TimeManager* first = Make<TimeManager>("TimeManager");
    TimeManager* second = Make<TimeManager>("TimeManager");
    // Lets a frame pass, so that the check also covers anything the copy does after it was made.
    Step();
    EXPECT_EQ(TimeManager::Instance(), first);
    EXPECT_NE(second, nullptr);
}

TEST(ServerTimeText, ReadsIsoAndUsFormsAndRefusesTheRest) {
    const auto utc = [](int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
        return DeviceClock::UtcTime{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
                                    milliseconds{ms}};
    };
    struct Case {
        const char* text;
        std::optional<DeviceClock::UtcTime> expected;
    };
    // An offset is taken off to reach UTC: 08:08:32+01:00 and 02:08:32-0500 are both 07:08:32.
    // Text without a zone counts as UTC, a bare date as midnight, and .25 as 250 ms. Fields are
    // checked against the calendar, so 29 February is refused in 2026, which is no leap year, as
    // is hour 24.
    const Case cases[] = {
        {"2026-12-26T07:08:32Z", utc(2026, 12, 26, 7, 8, 32)},
        {"2026-12-26T07:08:32", utc(2026, 12, 26, 7, 8, 32)},
        {" 2026-12-26 07:08:32.25 ", utc(2026, 12, 26, 7, 8, 32, 250)},
        {"2026-12-26T08:08:32+01:00", utc(2026, 12, 26, 7, 8, 32)},
        {"2026-12-26T02:08:32-0500", utc(2026, 12, 26, 7, 8, 32)},
        {"2026-12-26", utc(2026, 12, 26, 0, 0, 0)},
        {"12/26/2026 7:08:32 AM", utc(2026, 12, 26, 7, 8, 32)},
        {"12/26/2026 7:08:32 PM", utc(2026, 12, 26, 19, 8, 32)},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"2026-12-26T24:00:00Z", std::nullopt},
        {"2026-12-26T07:08:32Q", std::nullopt},
        {"2026-12-26T07:08:32+99:00", std::nullopt},
        {"13/40/2026 7:08:32 AM", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerTimeText::Parse(c.text), c.expected) << c.text;
}
