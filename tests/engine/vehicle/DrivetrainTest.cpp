/*
 * Exercises the vehicle parts that run without a physics world: the drivetrain, the tyre model,
 * the engine sound and the ring of skid marks. Each test builds its object directly, calls it with
 * chosen numbers and checks what it returns or stores. Expected values come largely from the
 * object's own fields, so retuning the reference car leaves most checks valid. The last test
 * compares the ring with a slower model of the same rules, fed the same marks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/vehicle/Drivetrain.h"
#include "engine/vehicle/EngineSound.h"
#include "engine/vehicle/ReferenceCar.h"
#include "engine/vehicle/SkidMarks.h"
#include "engine/vehicle/Tyre.h"

using namespace engine;

TEST(Drivetrain, TorqueCurvePassesThroughBothDataSheetPeaks) {
    Drivetrain d = ReferenceCar::setup().drivetrain;
    EXPECT_NEAR(d.torqueAt(d.maxTorqueRPM), d.maxTorque, 1e-3f);
    // Power is torque times angular speed: 0.10471976 is 2π/60, from rpm to rad/s, and the
    // division by 1000 gives kW. For example, 100 N m at 6000 rpm is 100 * 628.3 / 1000 = 62.8 kW.
    EXPECT_NEAR(d.torqueAt(d.maxPowerRPM) * d.maxPowerRPM * 0.10471976f / 1000.0f, d.maxPower, 0.05f);
    for (float rpm : {1000.0f, 3000.0f, 5000.0f, 6500.0f}) EXPECT_LE(d.torqueAt(rpm), d.maxTorque + 1e-3f) << rpm;
    // Raising power and torque together (an upgrade) scales the whole curve.
    Drivetrain up = d;
    up.maxPower *= 1.1f;
    up.maxTorque *= 1.1f;
    // The rpm of both peaks stays the same, so a point between or beside them must grow by the
    // same factor as the peaks.
    EXPECT_NEAR(up.torqueAt(5000.0f), 1.1f * d.torqueAt(5000.0f), 0.05f);
    EXPECT_GT(d.idleThrottle(), 0.0f);
    d.electricEngine = true;
    EXPECT_EQ(d.idleThrottle(), 0.0f);
}

TEST(Drivetrain, ShiftRequestsThatMustBeIgnored) {
    struct Case {
        const char* what;
        bool canShift;
        bool alreadyShifting;
        int target;
        bool accepted;
    } cases[] = {
        {"a valid gear", true, false, 3, true},
        {"reverse", true, false, Drivetrain::firstReverse, true},
        {"below the list", true, false, -1, false},
        {"past the top gear", true, false, 7, false},
        {"while a shift is under way", true, true, 4, false},
        {"while shifting is blocked", false, false, 3, false},
        {"the gear it is in", true, false, Drivetrain::neutral, false},
    };
    for (const Case& c : cases) {
        // A fresh drivetrain for each case, since an accepted shift would leave the next case in
        // another gear and still shifting. The setup starts in neutral, which is why asking for
        // neutral is refused.
        Drivetrain d = ReferenceCar::setup().drivetrain;
        if (c.alreadyShifting) {
            ASSERT_TRUE(d.shift(Drivetrain::first));
        }
        // Read after the preparatory shift: when a second shift is refused, the gear must still be
        // first, not the neutral it started from.
        const int before = d.gear;
        d.canShift = c.canShift;
        EXPECT_EQ(d.shift(c.target), c.accepted) << c.what;
        EXPECT_EQ(d.gear, c.accepted ? c.target : before) << c.what;
        // An accepted request sets the gear at once and the shift then runs on. A refused one must
        // neither start a shift nor end the one under way.
        EXPECT_EQ(d.changingGear(), c.accepted || c.alreadyShifting) << c.what;
    }
}

TEST(Tyre, GripPeaksAtThePeakSlipAndSidesShareTheCircle) {
    Tyre t;
    const float load = 3000.0f;
    EXPECT_NEAR(t.forces(load, t.peakSlipRatio, 0.0f).maxLongitudinal, t.friction * load, 1.0f);
    EXPECT_NEAR(t.forces(load, 0.0f, t.peakSlipAngle).maxLateral, t.friction * load, 1.0f);
    // A slip ratio of -1 is a locked wheel: grip drops from the peak to the slideGrip share of it,
    // within 5 % of the load, here 150 N.
    EXPECT_NEAR(t.forces(load, -1.0f, 0.0f).maxLongitudinal, t.friction * load * t.slideGrip, 0.05f * load);
    // A locked wheel that also slides sideways keeps little side grip.
    const TyreForces locked = t.forces(load, -1.0f, 0.05f);
    EXPECT_LT(locked.maxLateral, 0.1f * locked.maxLongitudinal);
    EXPECT_EQ(t.forces(0.0f, 0.5f, 0.1f).maxLongitudinal, 0.0f) << "no load, no grip";
    // Readings: the grip peak is ordinary driving, a locked wheel a skid.
    EXPECT_NEAR(t.longitudinalReading(t.peakSlipRatio), 0.4f, 1e-5f);
    EXPECT_LT(t.longitudinalReading(-1.0f), -3.0f);
}

TEST(EngineSound, PitchFollowsRpmAndVolumeFollowsThrottle) {
    EngineSound s;
    float heardPitch = 0.0f, heardVolume = 0.0f;
    // The lambda writes to the locals by reference, and they are read right after each update, so
    // the sink has to be called inside update itself.
    s.sink = [&](float p, float v) {
        heardPitch = p;
        heardVolume = v;
    };
    s.update(800.0f, 800.0f, 6500.0f, 0.0f);
    EXPECT_FLOAT_EQ(heardPitch, s.minPitch);
    EXPECT_FLOAT_EQ(heardVolume, s.idleVolume);
    s.update(6500.0f, 800.0f, 6500.0f, 1.0f);
    EXPECT_FLOAT_EQ(heardPitch, s.maxPitch);
    EXPECT_FLOAT_EQ(heardVolume, s.fullVolume);
    s.sink = nullptr;
    s.update(NAN, 800.0f, 6500.0f, NAN);  // headless and with broken input: no sink, no NaN
    // The previous update left the pitch at maxPitch, so this also shows that a NaN rpm resets the
    // pitch to the bottom instead of keeping the old value.
    EXPECT_FLOAT_EQ(s.pitch(), s.minPitch);
}

TEST(SkidMarks, RingOverwritesTheOldestAndCutsTrailsThatLostTheirStart) {
    SkidMarks marks(4);
    int last = -1;
    // Each returned index is passed back as the next mark's predecessor, which gives the links -1,
    // 0, 1, 2 and fills the ring exactly.
    for (int i = 0; i < 4; ++i) last = marks.add({static_cast<float>(i), 0, 0}, {0, 1, 0}, 0.2f, 0.5f, last);
    EXPECT_EQ(marks.marks()[3].previous, 2);
    EXPECT_EQ(marks.marks()[1].previous, 0);
    last = marks.add({9, 0, 0}, {0, 1, 0}, 0.2f, 0.5f, last);  // overwrites slot 0
    EXPECT_EQ(last, 0);
    EXPECT_EQ(marks.marks()[0].previous, 3);
    // Slot 1 pointed at the old mark in slot 0. Left uncut, the link would join it to the new mark
    // at x = 9.
    EXPECT_EQ(marks.marks()[1].previous, -1) << "its predecessor is gone";
    EXPECT_EQ(marks.added(), 5u);
    EXPECT_EQ(marks.marks().size(), 4u);
}

// The ring cuts exactly the links a walk over every mark would cut, for interleaved trails of four
// wheels, trails that branch (two marks continuing one) and trails restarted, over many laps.
TEST(SkidMarks, CutsTheSameLinksAsAWalkOverTheRing) {
    constexpr std::size_t kCapacity = 16;
    SkidMarks marks(kCapacity);
    std::vector<SkidMark> reference;
    std::size_t next = 0;
    auto addReference = [&](int previous) {
        SkidMark m;
        // A mark can't continue the one it overwrites: with next at 5 and previous at 5, the link
        // would point at itself, so it becomes -1.
        m.previous = previous >= 0 && static_cast<std::size_t>(previous) == next ? -1 : previous;
        if (reference.size() < kCapacity) {
            reference.push_back(m);
        } else {
            reference[next] = m;
            // The plain rule the ring must match: after a slot is reused, no other mark may still
            // name it as its predecessor.
            for (std::size_t i = 0; i < reference.size(); ++i)
                if (i != next && reference[i].previous == static_cast<int>(next)) reference[i].previous = -1;
        }
        const int index = static_cast<int>(next);
        next = (next + 1) % kCapacity;
        return index;
    };
    int trails[4] = {-1, -1, -1, -1};
    unsigned seed = 7;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Higher bits are used because the low bits of such a generator repeat after short
        // periods. The fixed seed gives the same sequence on each run.
        const int wheel = static_cast<int>((seed >> 16) % 4);
        const unsigned kind = (seed >> 20) % 10;
        int previous = kind == 0 ? -1 : trails[wheel];
        if (kind == 1) previous = trails[(wheel + 1) % 4];  // a branch off another trail
        // The index can be stale: a wheel not chosen for 16 marks holds a slot that others have
        // reused. Both sides then link to whatever mark is there now.
        const int got = marks.add({0, 0, 0}, {0, 1, 0}, 0.2f, 0.5f, previous);
        ASSERT_EQ(got, addReference(previous));
        trails[wheel] = got;
        // The whole ring is compared after each of the 2000 marks, 125 laps of 16 slots, so a
        // failure names the first mark where the two part.
        for (std::size_t k = 0; k < reference.size(); ++k)
            ASSERT_EQ(marks.marks()[k].previous, reference[k].previous) << "after mark " << i << ", slot " << k;
    }
}
