/*
 * Drives StuntScoring with a hand-set car and checks the points, the combo and the events that
 * come out. A test builds a run with FreshRun, writes readings into a FakeCar and calls Frame for
 * each simulated frame, then reads the getters. Where the feed matters, an EventLog registers with
 * GameMessenger and keeps what it hears as text, so it has to exist before the frames whose events
 * it should record. Scores belong to the StuntScoring object, so a new FreshRun starts a case from
 * nothing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/GameMessenger.h"
#include "core/IStuntCar.h"
#include "core/StuntScoring.h"
#include "engine/core/LifetimeToken.h"

namespace {

// A car whose every reading the test sets.
struct FakeCar : IStuntCar {
    float velo = 0, kmh = 0, slip = 0, bodySpeed = 0, distance = 0, over180 = 0, crash = 0;
    bool inAir = false, opponent = false, contact = false;
    float Velo() const override { return velo; }
    float VeloKmh() const override { return kmh; }
    float LateralSlip() const override { return slip; }
    bool InAir() const override { return inAir; }
    float BodySpeed() const override { return bodySpeed; }
    bool IsOpponent() const override { return opponent; }
    // Reading hands over the amount and zeroes it, so a distance set once counts in one frame only
    // and the test sets it again for the next.
    float TakeDistance() override { return std::exchange(distance, 0.0f); }
    float TakeOver180Time() override { return std::exchange(over180, 0.0f); }
    bool InCollision() const override { return contact; }
    float LastCollisionFactor() const override { return crash; }
};

// Hears the scoring's events as "name:value".
struct EventLog {
    // The cast minus 5 turns a message type into an index of handlers: UpdateDrift is 5 and takes
    // entry 0, over180 is 9 and takes entry 4. at() throws for a type outside the table. The table
    // has a member initializer, so it is already filled when this body runs.
    EventLog() {
        for (auto type : {GameMessageType::UpdateDrift, GameMessageType::UpdateHangTime, GameMessageType::UpdateOverTake,
                          GameMessageType::distance, GameMessageType::over180})
            GameMessenger::AddListener(type, this, handlers.at(static_cast<int>(type) - 5));
    }
    // Removes the same type and handler pairs the constructor added. The logs are locals, some
    // made anew for each case, so a listener left behind would refer to a dead object.
    ~EventLog() {
        for (auto type : {GameMessageType::UpdateDrift, GameMessageType::UpdateHangTime, GameMessageType::UpdateOverTake,
                          GameMessageType::distance, GameMessageType::over180})
            GameMessenger::RemoveListener(type, this, handlers.at(static_cast<int>(type) - 5));
    }
    void Drift(int v) { log.push_back(fmt::format("drift:{}", v)); }
    void Hang(int v) { log.push_back(fmt::format("hang:{}", v)); }
    void Overtake(int v) { log.push_back(fmt::format("overtake:{}", v)); }
    void Distance(int v) { log.push_back(fmt::format("distance:{}", v)); }
    void Over180(int v) { log.push_back(fmt::format("over180:{}", v)); }
    // In GameMessageType order, from UpdateDrift (5) to over180 (9).
    const std::vector<void (EventLog::*)(int)> handlers{&EventLog::Drift, &EventLog::Hang, &EventLog::Overtake,
                                                        &EventLog::Distance, &EventLog::Over180};
    std::vector<std::string> log;
    const engine::LifetimeToken& lifetime() const { return _lifetime; }
    engine::LifetimeToken _lifetime;
};

constexpr float kFrame = 1.0f / 60.0f;

// One frame of the run controller's checks, in its order.
void Frame(StuntScoring& s, FakeCar& car, bool finished = false, float dt = kFrame) {
    // The checks' return values are dropped here; a test that wants the reported metres or the
    // camera shake calls the check itself.
    s.CheckDistance(&car);
    s.CheckOver180(&car);
    s.CheckDrift(&car, finished, dt);
    s.CheckHangTime(&car, dt);
    s.CheckOvertakes(&car);
    s.CheckCollision(&car, dt);
}

StuntScoring FreshRun(float multiplier = 1.0f) {
    StuntScoring s;
    s.ResetRun();
    // Set after ResetRun, which puts the multiplier back to 1; in the other order the argument
    // would be lost.
    s.SetMissionScoreMultiplier(multiplier);
    return s;
}

}  // namespace

TEST(StuntScoring, DriftCombosRiseOnEachSwingAndDecayWhenSlow) {
    StuntScoring s = FreshRun();
    FakeCar car;
    car.velo = 20;
    // The sign of the slip is the side of the slide. The frames run with combo 1, 1, 2, 2, 3, so
    // the drift grows by 2, 2, 4, 4 and 6 to 18.
    for (float slip : {-2.0f, -2.0f, 2.0f, 2.0f, -2.0f}) {
        car.slip = slip;
        Frame(s, car);
    }
    EXPECT_EQ(s.DriftMultiplier(), 3) << "left, right, left";
    // 0.05 x 2 x 20 x combo, per frame: 1 x 2 frames, 2 x 2 frames, 3 x 1 frame.
    EXPECT_NEAR(s.LastDrift(), 2.0f * 2 + 4.0f * 2 + 6.0f, 1e-4f);
    car.slip = 0;
    car.velo = 5;
    // At 60 frames a second, 61 frames are just over one second, which costs one combo step but
    // does not yet end the drift.
    for (int i = 0; i < 61; ++i) Frame(s, car);
    EXPECT_EQ(s.DriftMultiplier(), 2) << "one second below 10 m/s lowers the combo by one";
    EXPECT_EQ(s.getDriftScore(), 0) << "the drift is still in progress";
    // Together with the loop above this makes 121 frames, about 2.02 s without drifting, just past
    // the limit. The 18 points are booked only now.
    for (int i = 0; i < 60; ++i) Frame(s, car);
    EXPECT_EQ(s.DriftMultiplier(), 0) << "more than 2 s without drifting ends the drift";
    EXPECT_EQ(s.getDriftScore(), 18);
    EXPECT_EQ(s.getMissionDriftTotalScore(), 36);
    EXPECT_NEAR(s.BestDrift(), 18.0f, 1e-4f);
}

TEST(StuntScoring, SlidesTooSlowOrTooStraightAreNoDrift) {
    // Both limits are exclusive: a slip of exactly 1 or a speed of exactly 10 gives nothing, while
    // 1.01 and 10.5 do. The slip counts by size, so -1.5 drifts as well.
    const struct {
        float velo, slip;
        bool drifting;
    } cases[] = {{20, 1.0f, false}, {20, 1.01f, true}, {20, -1.5f, true}, {10, 3, false}, {10.5f, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("velo {} slip {}", c.velo, c.slip));
        StuntScoring s = FreshRun();
        FakeCar car;
        car.velo = c.velo;
        car.slip = c.slip;
        Frame(s, car);
        EXPECT_EQ(s.LastDrift() > 0, c.drifting);
    }
}

TEST(StuntScoring, AContactDropsTheDriftAndHoldsEveryStuntForTwoSeconds) {
    EventLog events;
    StuntScoring s = FreshRun();
    FakeCar car;
    car.velo = 20;
    car.slip = 2;
    car.kmh = 90;
    Frame(s, car);
    ASSERT_GT(s.LastDrift(), 0);
    car.contact = true;
    car.crash = 0.25f;
    std::optional<float> shake;
    // Called one by one instead of through Frame, because the shake that CheckCollision returns is
    // needed here.
    s.CheckDrift(&car, false, kFrame);
    shake = s.CheckCollision(&car, kFrame);
    EXPECT_EQ(shake, 0.25f) << "the first frame of a contact shakes the camera by its factor";
    Frame(s, car);  // the same contact goes on: counted once
    // A second count of the same contact would have made this 0.5.
    EXPECT_FLOAT_EQ(s.CollidedFactor(), 0.25f);
    EXPECT_EQ(s.LastDrift(), 0) << "the drift in progress is dropped";
    car.contact = false;
    // Drops what was heard up to the contact, so that the empty log below speaks for the held time
    // alone.
    events.log.clear();
    // While held, a jump, an overtake and a drift score nothing.
    car.inAir = true;
    car.bodySpeed = 20;
    s.AddOvertake(&car);
    // 100 frames are about 1.67 s in the air at a speed that counts as flight, long enough to
    // score if the hold did not suppress it.
    for (int i = 0; i < 100; ++i) Frame(s, car);
    car.inAir = false;
    Frame(s, car);
    EXPECT_EQ(s.getStuntScore(), 0);
    EXPECT_TRUE(events.log.empty());
    // With the 101 frames above this makes 131 since the contact ended, about 2.18 s, so the hold
    // has run out and its timer rests at 0.
    for (int i = 0; i < 30; ++i) Frame(s, car);
    EXPECT_EQ(s.CancelledScoreTimer(), 0);
    Frame(s, car);
    EXPECT_GT(s.LastDrift(), 0) << "after 2 s the drift scores again";
}

TEST(StuntScoring, JumpsScoreOnlyPastHalfASecond) {
    // A jump is worth 100 points a second times the multiplier, cut to a whole number. The 0.125
    // steps are exact in binary, so four of them make exactly 0.5 s and test the limit itself,
    // which does not score.
    const struct {
        float dt;
        int frames;
        float multiplier;
        int points;
    } cases[] = {
        {0.125f, 4, 1.0f, 0},   // exactly 0.5 s
        {0.3f, 2, 1.0f, 60},    // 0.6 s in a mission
        {0.3f, 2, 0.5f, 30},    // 0.6 s in free ride
        {0.125f, 5, 1.0f, 62},  // 0.625 s: 62.5 points truncated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} x {} s at x{}", c.frames, c.dt, c.multiplier));
        EventLog events;
        StuntScoring s = FreshRun(c.multiplier);
        FakeCar car;
        car.inAir = true;
        car.bodySpeed = 12;
        for (int i = 0; i < c.frames; ++i) Frame(s, car, false, c.dt);
        // The feed runs during the flight and ignores both the multiplier and the half-second
        // limit: 0.6 s at x0.5 shows 60 but scores 30, and the 0.5 s jump shows 50 but scores 0.
        EXPECT_EQ(events.log.back(), fmt::format("hang:{}", static_cast<int>(c.dt * c.frames * 100)))
            << "the feed shows the unscaled jump";
        // The points are booked by the first frame back on the ground, which also clears the
        // running time.
        car.inAir = false;
        Frame(s, car, false, c.dt);
        EXPECT_EQ(s.getHangTimeScore(), c.points);
        EXPECT_EQ(s.LastHangTime(), 0);
    }
    // Slow flight (a car tumbling off a kerb) is no jump.
    StuntScoring s = FreshRun();
    FakeCar car;
    car.inAir = true;
    // The speed limit is exclusive: 10 does not count, though the frame lasts a full second, while
    // the 12 used above does.
    car.bodySpeed = 10;
    Frame(s, car, false, 1.0f);
    EXPECT_EQ(s.LastHangTime(), 0);
}

TEST(StuntScoring, OvertakesScoreBySpeedOnceAndRoundHalvesToEvenInTheFeed) {
    // An overtake is worth 5/3 of the speed in km/h times the multiplier: 90 gives 150 and 61.2
    // gives 102. At exactly 60 it is worth nothing, not 100.
    const struct {
        float kmh;
        float multiplier;
        float amount;
    } cases[] = {{90, 1.0f, 150}, {90, 0.5f, 75}, {60, 1.0f, 0}, {61.2f, 1.0f, 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} km/h x{}", c.kmh, c.multiplier));
        StuntScoring s = FreshRun(c.multiplier);
        FakeCar car;
        car.kmh = c.kmh;
        s.AddOvertake(&car);
        // Further frames must not book the same overtake again; a repeat would show as a multiple
        // of the expected amount.
        for (int i = 0; i < 5; ++i) Frame(s, car);
        EXPECT_NEAR(s.OvertakeAmountScore(), c.amount, 1e-3f) << "added once";
    }
    // The feed shows the running total rounded, halves to the even neighbour. At x0.01 an overtake
    // at 150 km/h is worth 2.5, at 120 km/h 2 and at 90 km/h 1.5.
    const struct {
        std::vector<float> speeds;
        std::vector<std::string> feed;
    } sequences[] = {
        {{150, 120}, {"overtake:2", "overtake:4"}},  // 2.5 -> 2, 4.5 -> 4
        {{90, 120}, {"overtake:2", "overtake:4"}},   // 1.5 -> 2, 3.5 -> 4
    };
    // Rounding halves upwards would give 3 and 5 in the first sequence, so that one tells the two
    // rules apart. The fractions stay in the total: 2.5 + 2 is 4.5, not 2 + 2.
    for (const auto& q : sequences) {
        EventLog events;
        StuntScoring s = FreshRun(0.01f);
        FakeCar car;
        Frame(s, car);  // the first frame of a run shows the total 0
        EXPECT_EQ(events.log, std::vector<std::string>{"overtake:0"});
        events.log.clear();
        for (float kmh : q.speeds) {
            car.kmh = kmh;
            s.AddOvertake(&car);
            // Two frames follow each overtake but the feed expects one entry, so an unchanged
            // total is not sent again.
            Frame(s, car);
            Frame(s, car);
        }
        EXPECT_EQ(events.log, q.feed);
    }
}

TEST(StuntScoring, TotalsTruncateClampTheDoublingsAndNeverGoNegative) {
    StuntScoring s = FreshRun();
    FakeCar car;
    // Drift 40 points, hang time 60, overtakes 150: a stunt sum of 250.
    car.velo = 20;
    car.slip = 2;
    // Each frame adds 0.05 x 2 x 20 = 2 points at combo 1, so 20 frames make the 40.
    for (int i = 0; i < 20; ++i) Frame(s, car);
    // The finished flag closes the drift at once, without the 2 s wait, and this frame adds no
    // points of its own.
    Frame(s, car, true);
    car.slip = 0;
    car.inAir = true;
    car.bodySpeed = 20;
    // A single long frame stands for the whole flight: 0.6 s gives 60 points on landing.
    Frame(s, car, false, 0.6f);
    car.inAir = false;
    car.kmh = 90;
    s.AddOvertake(&car);
    Frame(s, car);
    ASSERT_EQ(s.getDriftScore(), 40);
    ASSERT_EQ(s.getHangTimeScore(), 60);
    ASSERT_EQ(s.getOvertakesScore(), 150);

    // The penalty is the stunt sum times the damage, truncated: 250 x 0.999 = 249.75 costs 249.
    // The bonus stops at 0 when the penalty exceeds the sum, and outside a mission damage costs
    // nothing. The total is 1000 plus the bonus, doubled 0 to 2 times: 5 doublings act as 2 (1250
    // x 4 = 5000) and -1 acts as 0.
    const struct {
        float collided;
        bool inMission;
        int doublings;
        int penalty, bonus, total;
    } cases[] = {
        {0.0f, true, 0, 0, 250, 1250},     {0.5f, true, 0, -125, 125, 1125}, {0.999f, true, 0, -249, 1, 1001},
        {1.5f, true, 0, -375, 0, 1000},    {1.5f, false, 0, 0, 250, 1250},   {0.0f, true, 1, 0, 250, 2500},
        {0.0f, true, 2, 0, 250, 5000},     {0.0f, true, 5, 0, 250, 5000},    {0.0f, true, -1, 0, 250, 1250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("damage {} mission {} doublings {}", c.collided, c.inMission, c.doublings));
        s.SetCollidedFactor(c.collided);
        s.SetDoubleCoinsMultiplier(c.doublings);
        EXPECT_EQ(s.getPenalizationScore(c.inMission), c.penalty);
        EXPECT_EQ(s.getBonusScore(c.inMission), c.bonus);
        EXPECT_EQ(s.getTotalScore(1000, c.inMission), c.total);
    }
}

TEST(StuntScoring, DistanceAndSpeedReportInWholeSteps) {
    EventLog events;
    StuntScoring s = FreshRun();
    FakeCar car;
    std::vector<int> reported;
    // 4 + 6 is exactly 10 and is not reported yet; 0.5 more makes 10.5 and reports 10. The half
    // metre left over is dropped, since 12.9 then reports 12 and not 13.
    for (float metres : {4.0f, 6.0f, 0.5f, 12.9f}) {
        car.distance = metres;
        reported.push_back(s.CheckDistance(&car));
        EXPECT_EQ(car.distance, 0) << "the car's count starts again";
    }
    EXPECT_EQ(reported, (std::vector<int>{0, 0, 10, 12})) << "more than 10 m are reported, whole metres";
    // The readings add up to 1.7 s and yield a single event worth 1, so the part seconds are never
    // sent.
    for (float seconds : {0.6f, 0.4f, 0.7f}) {
        car.over180 = seconds;
        s.CheckOver180(&car);
    }
    EXPECT_EQ(events.log, (std::vector<std::string>{"distance:10", "distance:12", "over180:1"}));
}

TEST(StuntScoring, OpponentsScoreSilentlyAndASetUpForgetsTheRun) {
    EventLog events;
    StuntScoring s = FreshRun();
    FakeCar car;
    car.opponent = true;
    car.velo = 20;
    car.slip = 2;
    car.kmh = 120;
    s.AddOvertake(&car);
    Frame(s, car);
    EXPECT_GT(s.LastDrift(), 0);
    EXPECT_GT(s.OvertakeAmountScore(), 0);
    EXPECT_TRUE(events.log.empty());

    s.SetDoubleCoinsMultiplier(1);
    s.SetDriftScoreMultiplier(0.1f);
    s.SetMissionScoreMultiplier(0.5f);
    // Three multipliers were moved off their defaults first, to show which of them a reset
    // touches: the mission multiplier returns to 1, the other two keep their values.
    s.ResetRun();
    EXPECT_EQ(s.LastDrift(), 0);
    EXPECT_EQ(s.OvertakeAmountScore(), 0);
    EXPECT_EQ(s.MissionScoreMultiplier(), 1.0f);
    EXPECT_EQ(s.DoubleCoinsMultiplier(), 1) << "the doublings are reset by the end of the run";
    EXPECT_EQ(s.DriftScoreMultiplier(), 0.1f) << "read again at every set-up";
    // Points cuts towards zero on both sides and stops at the largest int; a plain cast of 1e12
    // would be undefined.
    EXPECT_EQ(StuntScoring::Points(2.9), 2);
    EXPECT_EQ(StuntScoring::Points(-2.9), -2);
    EXPECT_EQ(StuntScoring::Points(1e12), std::numeric_limits<int>::max());
}
