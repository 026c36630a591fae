/*
 * Runs cars from the shipped templates through simulated frames and checks the extras they carry:
 * brake lamps, ground shadow, breaking windows, siren, mixer drum, launcher, thruster glow, tow
 * hook and exhaust smoke. A fixture test spawns a car, writes to its input record, lets `Run`
 * advance the world and only then looks at the components, because input takes effect when frames
 * run. `controls` is the record of the car spawned last, so tests that drive the whole car list
 * keep a pointer per car in `records`. The plain `TEST` cases need no world: they feed tables of
 * numbers to the static formulas behind the same effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "city/AICarScript.h"
#include "core/CarTypes.h"
#include "core/PrefabsList.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quat.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/CarLight.h"
#include "vehicle/CarShadow.h"
#include "vehicle/EffectController.h"
#include "vehicle/GlassEffect.h"
#include "vehicle/GlassesInputCheck.h"
#include "vehicle/Mezcladora.h"
#include "vehicle/PoliceLights.h"
#include "vehicle/ScudMissile.h"
#include "vehicle/ThrusterMaterialControl.h"
#include "vehicle/TowController.h"
#include "vehicle/TruckExhaustSmoke.h"

namespace {

using vehicletest::CarWorld;

// The `rfind` at position 0 is a starts-with test, so a name that already begins with "car" is
// left alone and the prefix is never doubled.
std::string TemplateName(int slot) {
    const std::string member = eCarName(static_cast<eCar>(slot));
    return member.rfind("car", 0) == 0 ? member : "car" + member;
}

/// The car world with the shipped template registry (the shadow template comes from it).
class CarEffects : public CarWorld {
protected:
    // A fatal `ASSERT_*` returns from its function and can't be used in a constructor, so a failed
    // load is recorded with `EXPECT_TRUE` and the `if` keeps the null registry from being used.
    CarEffects() {
        auto registry = engine::Template::Load("prefabs/PrefabsList.json");
        EXPECT_TRUE(registry);
        if (registry) registry->Instantiate();
    }
    // The quality level is set through a static call and outlives the fixture. The reflection test
    // ends on level 5, so the level is put back to 3 for whatever runs next in the process.
    ~CarEffects() override { engine::QualitySettings::SetQualityLevel(3); }

    /// Every car template side by side, in slot order, each with its own input record.
    void SpawnEveryCar() {
        // Slot n stands at x = 25n, so slot 4 is at 100 m. The `ASSERT_NE` below only leaves this
        // helper, not the test; callers therefore wrap the call in `ASSERT_NO_FATAL_FAILURE`, or
        // they would go on with a null car in the list.
        for (int slot = 0; slot < kCarCount; ++slot) {
            cars.push_back(SpawnCar(TemplateName(slot), {static_cast<float>(slot) * 25.0f, 1.2f, 0}, std::to_string(slot)));
            // Must be stored before the next spawn, which makes `controls` refer to another car's
            // record.
            records.push_back(controls);
            ASSERT_NE(cars.back(), nullptr) << slot;
        }
    }

    // Parallel to `records`, and both are indexed by slot: `cars[i]` is driven by `records[i]`.
    // They stay empty in tests that spawn their cars by hand.
    std::vector<CarController*> cars;
    std::vector<std::shared_ptr<CarControls>> records;

    /// One frame with the special button pressed on the record, then the button released.
    void PressSpecial() {
        // The release is only written to the record here; the car sees it in the caller's next
        // `Run`. Two presses with no frame between them would look like one long press.
        controls->special = true;
        Run(1.0f / 60.0f);
        controls->special = false;
    }
};

// Maps an Euler angle from 0..360 to a signed pitch, so that 315 reads as -45 and a small nose-up
// tilt doesn't show as nearly a full turn. Negative means nose up.
float Pitch(const engine::GameObject* pivot) {
    float a = std::fmod(pivot->transform()->localEulerAngles().x, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}

// Time line: two seconds to settle, two at full throttle to have speed to brake from, then 0.3 s
// of full brake, and the lamps and shadow are checked with the pedal still down.
TEST_F(CarEffects, EveryCarHasBrakeLampsThatFollowTheSmoothedBrakeAndALaidShadow) {
    ASSERT_NO_FATAL_FAILURE(SpawnEveryCar());
    Run(2.0f);
    for (auto& record : records) {
        record->gearInput = "D";
        record->throttleInput = 1.0f;
    }
    Run(2.0f);
    for (auto& record : records) {
        record->throttleInput = 0.0f;
        record->brakeInput = 1.0f;
    }
    Run(0.3f);
    // `Find` looks the lamp object up from the car's own transform each time, so the lambda serves
    // for the checks both during and after braking.
    auto lamps = [](CarController* car) { return car->transform()->Find("Backlights")->gameObject(); };
    for (CarController* car : cars) {
        SCOPED_TRACE(car->CarName());
        ASSERT_NE(car->GetComponent<CarLight>(), nullptr);
        EXPECT_TRUE(lamps(car)->activeSelf()) << "braking";
        auto* shadow = car->GetComponentInChildren<CarShadow>();
        ASSERT_NE(shadow, nullptr);
        ASSERT_NE(shadow->Shadow(), nullptr) << "made from the registry's template";
        EXPECT_EQ(shadow->Shadow()->parent(), shadow->transform());
        const auto* box = car->GetComponent<engine::BoxCollider>();
        EXPECT_NEAR(shadow->Shadow()->localScale().x, box->size().x, 1e-4f) << "as wide as the body";
        // The shadow is a tenth shorter than the collider: a 4 m box gives a 3.6 m shadow. Only
        // the length is reduced, the width is matched exactly.
        EXPECT_NEAR(shadow->Shadow()->localScale().z, box->size().z * 0.9f, 1e-4f);
        EXPECT_FALSE(shadow->Renderer()->gameObject()->activeSelf()) << "level on flat ground: no blob";
    }
    for (auto& record : records) record->brakeInput = 0.0f;
    // One frame after the pedal is let go the lamps must still be lit, as they follow the smoothed
    // brake value and not the raw input. Half a second later that value has fallen far enough for
    // them to be off.
    Run(1.0f / 60.0f);
    for (CarController* car : cars) EXPECT_TRUE(lamps(car)->activeSelf()) << car->CarName() << ": the brake is still easing off";
    Run(0.5f);
    for (CarController* car : cars) EXPECT_FALSE(lamps(car)->activeSelf()) << car->CarName();
}

// Every car with side windows shatters its left one on two quick presses of the special button:
// the frosted pane shows, the glass bursts and stays behind, the sound is there to play. The cars
// whose special button has its own job, and the kart without windows, carry none.
TEST_F(CarEffects, EveryCarWithSideWindowsShattersOneOnADoublePressButTheSpecialVehicles) {
    const std::vector<std::string> without = {"carPolice", "carMercedesTruck", "carMissileLauncher", "carGoKart"};
    ASSERT_NO_FATAL_FAILURE(SpawnEveryCar());
    Run(1.0f);
    // Works on all records at once, so a single simulated frame carries the press for the whole
    // row of cars.
    const auto pressAll = [&] {
        for (auto& record : records) record->special = true;
        Run(1.0f / 60.0f);
        for (auto& record : records) record->special = false;
    };
    pressAll();
    // Long enough that the press above can't pair up with the first one of the double press below.
    // The loop after it confirms that a lone press breaks nothing.
    Run(0.6f);
    for (CarController* car : cars) {
        if (auto* check = car->GetComponent<GlassesInputCheck>()) {
            EXPECT_FALSE(check->IsShattered()) << car->CarName() << ": one press";
        }
    }
    pressAll();
    // These three frames let the cars see the button released; the second press then comes about
    // 0.05 s after the first and counts as a new one.
    Run(3.0f / 60.0f);
    pressAll();
    Run(0.1f);
    for (int slot = 0; slot < kCarCount; ++slot) {
        CarController* car = cars[slot];
        SCOPED_TRACE(TemplateName(slot));
        auto* check = car->GetComponent<GlassesInputCheck>();
        // Here the missing component is the expected result, so the window checks below are
        // skipped for these cars.
        if (std::find(without.begin(), without.end(), TemplateName(slot)) != without.end()) {
            EXPECT_EQ(check, nullptr);
            continue;
        }
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->IsShattered());
        // The window reference is tested before use, so an unassigned one ends in a failed
        // assertion below and not in a null access.
        GlassEffect* left = check->_shatteredGlassesLeft ? check->_shatteredGlassesLeft->GetComponent<GlassEffect>() : nullptr;
        GlassEffect* right = check->_shatteredGlassesRight ? check->_shatteredGlassesRight->GetComponent<GlassEffect>() : nullptr;
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_LT(left->transform()->localPosition().x, 0.0f) << "the left window is on the left";
        EXPECT_TRUE(left->_glasses->activeSelf());
        EXPECT_FALSE(right->_glasses->activeSelf());
        ASSERT_TRUE(left->_particles);
        // With no parent, the burst no longer moves with the car.
        EXPECT_EQ(left->_particles->transform()->parent(), nullptr) << "the burst stays where it happened";
        EXPECT_GT(left->_particles->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
        ASSERT_NE(left->_brokenGLass.Get(), nullptr);
        EXPECT_TRUE(left->_brokenGLass->clip) << "the breaking sound";
        const auto* target = left->GetComponent<engine::BoxCollider>();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isTrigger()) << "a touch target, not a part of the body";
        // The AND gives back the whole mask only if the mask holds no bit besides the window's own
        // layer. For layer 9 the bit is 512: a mask of 512 passes, while 768 yields 512 and fails.
        EXPECT_EQ(check->_LayerMask & (1u << static_cast<unsigned>(left->gameObject()->layer())), check->_LayerMask);
    }
}

// Visibility and alpha are checked separately, because the colour is updated even while the blob
// is hidden: the level car has alpha 0.75 and an inactive renderer. An alpha of 0 marks the cases
// where the ray finds no ground.
TEST_F(CarEffects, ShadowShowsOnlyWhenTheCarPitchesAgainstTheGroundAndHidesOffIt) {
    struct Case {
        const char* name;
        float pitch;   // the car's pitch, degrees (negative: nose up)
        float height;  // the probe's height above the ground
        bool shown;
        float alpha;
    };
    // The alphas agree with the height rule tested in `CarShadowRules`: 0.9 - 3 x 0.05 = 0.75 near
    // the ground and 0.9 - 3 x 0.15 = 0.45 a little higher. The 8 and 15 degree rows lie on either
    // side of the pitch threshold.
    const Case cases[] = {
        {"level on the ground", 0.0f, 0.05f, false, 0.75f},
        {"nose up 15 degrees", -15.0f, 0.05f, true, 0.75f},
        {"nose down 15 degrees: the ray starts high behind the car and misses", 15.0f, 0.05f, false, 0.0f},
        {"nose up 8 degrees, under the threshold", -8.0f, 0.05f, false, 0.75f},
        {"a little high: fainter", -15.0f, 0.15f, true, 0.45f},
        {"two metres up: the ray misses", -15.0f, 2.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->transform()->SetPosition({0, c.height, 0});
        // The 30 degree yaw is there so that the check below can tell a shadow that turns with the
        // car from one that keeps the world's axes.
        car->transform()->SetEulerAngles({c.pitch, 30.0f, 0.0f});
        auto* shadow = car->AddComponent<CarShadow>();
        Run(1.0f / 60.0f);
        ASSERT_NE(shadow->Renderer(), nullptr);
        EXPECT_EQ(shadow->Renderer()->gameObject()->activeSelf(), c.shown);
        EXPECT_NEAR(shadow->Renderer()->color().a, c.alpha, 0.02f);
        // Without a ground hit there is no surface to lay the shadow on, so its pose is only
        // checked when the ray has landed.
        if (c.alpha > 0.0f) {
            EXPECT_NEAR(shadow->Shadow()->position().y, CarShadow::kGroundLift, 1e-3f) << "on the ground";
            EXPECT_NEAR(shadow->Shadow()->eulerAngles().y, 30.0f, 0.1f) << "turned with the car";
            EXPECT_NEAR(shadow->Shadow()->up().y, 1.0f, 1e-4f) << "flat on flat ground";
        }
        // Removed at once, so that the next case doesn't share its spot with this car.
        engine::Object::DestroyImmediate(car);
    }
}

TEST(CarShadowRules, AlphaFadesWithHeightAndSlope) {
    struct Case {
        float height, slope, alpha;
    };
    // The values fit 0.9 - 3 x height - 0.1 x slope in degrees, held within 0..1: a slope of 5
    // gives 0.9 - 0.5 = 0.4, and a height of -1 would give 3.9 but is cut to 1.
    const Case cases[] = {{0.0f, 0.0f, 0.9f}, {0.1f, 0.0f, 0.6f}, {0.0f, 5.0f, 0.4f}, {0.3f, 0.0f, 0.0f}, {-1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(CarShadow::Alpha(c.height, c.slope), c.alpha, 1e-5f) << c.height << " " << c.slope;
    EXPECT_NEAR(CarShadow::SlopeAngle({0, 1, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(CarShadow::SlopeAngle(glm::normalize(engine::Vector3(0, 1, 1))), 45.0f, 1e-3f);
    // A zero vector has no direction to measure, so the result has to be a defined 0 and not NaN.
    EXPECT_EQ(CarShadow::SlopeAngle({0, 0, 0}), 0.0f) << "a degenerate normal counts as level";
}

TEST_F(CarEffects, ReflectionRunsAboveQualityTwoOnly) {
    engine::GameObject* effect = engine::GameObject::Create("Reflection");
    auto* reflection = effect->AddComponent<engine::ParticleSystem>();
    auto* controller = engine::GameObject::Create("Effects")->AddComponent<EffectController>();
    controller->generate2dReflection = reflection;
    struct Case {
        int level;
        bool on;
    };
    // The levels go up, down and up again, so the particle system must be switched off again after
    // having run, not merely start in the right state. Level 2 is the highest that keeps it off.
    for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{2, false}, Case{5, true}}) {
        engine::QualitySettings::SetQualityLevel(c.level);
        Run(1.0f / 60.0f);
        EXPECT_EQ(reflection->enabled(), c.on) << "quality " << c.level;
    }
}

TEST(MezcladoraRules, DrumEasesTowardItsTargetSpin) {
    struct Case {
        float velocity, target, dt, expected;
    };
    // Each step covers the share dt of the remaining gap: from 5 toward 10 in 0.5 s gives 5 + 5 x
    // 0.5 = 7.5. The share is capped at 1, so a 2 s step from 3 lands on 10 and doesn't overshoot
    // to 17.
    const Case cases[] = {{0, 10, 1.0f / 60.0f, 10.0f / 60.0f}, {5, 10, 0.5f, 7.5f}, {10, 0, 0.5f, 5.0f}, {3, 10, 2.0f, 10.0f}};
    for (const Case& c : cases) EXPECT_NEAR(Mezcladora::Ease(c.velocity, c.target, c.dt), c.expected, 1e-5f);
}

TEST_F(CarEffects, MixerDrumSpinsUpOnTheSpecialButtonAndDownOnTheNext) {
    CarController* truck = SpawnCar("carMercedesTruck");
    ASSERT_NE(truck, nullptr);
    auto* mixer = truck->GetComponent<Mezcladora>();
    ASSERT_NE(mixer, nullptr);
    Run(0.5f);
    // Taken before the first press, as the reference for how far the drum has turned.
    const engine::Quaternion rest = mixer->_mezcladora->transform()->localRotation();
    PressSpecial();
    Run(5.0f);
    EXPECT_TRUE(mixer->Active());
    // Closed form of the easing: each frame leaves 59/60 of the gap to 10. The press frame and the
    // 300 frames of five seconds make 301 steps, which gives about 9.94.
    EXPECT_NEAR(mixer->Velocity(), 10.0f * (1.0f - std::pow(1.0f - 1.0f / 60.0f, 301.0f)), 0.05f);
    EXPECT_GT(engine::Quat::Angle(rest, mixer->_mezcladora->transform()->localRotation()), 1.0f) << "the drum turned";
    PressSpecial();
    // After 481 frames the same easing leaves about 0.003 of the speed, under the 0.01 limit. The
    // drum is never exactly still, hence a limit and not a test for zero.
    Run(8.0f);
    EXPECT_FALSE(mixer->Active());
    EXPECT_LT(mixer->Velocity(), 0.01f);
}

TEST_F(CarEffects, PoliceLightsAndSirenComeOnAndGoOffWithTheSpecialButton) {
    CarController* police = SpawnCar("carPolice");
    ASSERT_NE(police, nullptr);
    auto* lights = police->GetComponent<PoliceLights>();
    ASSERT_NE(lights, nullptr);
    Run(0.5f);
    // Both lamps are fetched while dark, and the same objects are then followed through the on,
    // swap and off checks.
    engine::GameObject* red = lights->RedLight.Get();
    engine::GameObject* blue = lights->BlueLight.Get();
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(blue->activeSelf());

    PressSpecial();
    ASSERT_TRUE(lights->Active());
    EXPECT_TRUE(red->activeSelf());
    EXPECT_FALSE(blue->activeSelf());
    // The siren exists only while the lights are active: it is there after the first press and
    // null again after the second.
    ASSERT_NE(lights->Siren(), nullptr);
    EXPECT_EQ(lights->Siren()->transform()->parent(), police->transform());
    EXPECT_TRUE(lights->Siren()->clip) << "the siren clip";
    EXPECT_TRUE(lights->Siren()->loop);
    Run(1.0f);
    EXPECT_TRUE(lights->Active()) << "a released button changes nothing";
    Run(1.2f);
    EXPECT_FALSE(red->activeSelf()) << "the lamps took turns";
    EXPECT_TRUE(blue->activeSelf());

    // A handle: the siren's object is destroyed while the button is pressed.
    const engine::Ref<engine::GameObject> siren(lights->Siren()->gameObject());
    const auto sirens = [&] { return police->GetComponentsInChildren<engine::AudioSource>(true).size(); };
    // The count is compared with its own earlier value, so other audio sources on the car don't
    // disturb the check.
    const std::size_t lit = sirens();
    PressSpecial();
    EXPECT_FALSE(lights->Active());
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(blue->activeSelf());
    EXPECT_EQ(lights->Siren(), nullptr);
    // Destruction is deferred: right after the press the object may still exist but must be
    // marked. The extra frame below completes the removal before the sources are counted again.
    EXPECT_TRUE(!siren || siren->IsDestroyRequested());
    Run(1.0f / 60.0f);
    EXPECT_EQ(sirens(), lit - 1) << "the siren is gone";
}

TEST_F(CarEffects, LauncherRisesToItsMaximumAngleInTenSecondsAndComesBack) {
    CarController* launcher = SpawnCar("carMissileLauncher");
    ASSERT_NE(launcher, nullptr);
    auto* missile = launcher->GetComponent<ScudMissile>();
    ASSERT_NE(missile, nullptr);
    engine::GameObject* pivot = missile->_base.Get();
    Run(0.5f);
    EXPECT_NEAR(Pitch(pivot), 0.0f, 1e-3f);
    PressSpecial();
    Run(0.1f);
    // The two bounds show a movement in progress: after 0.1 s the pivot has left its rest position
    // but hasn't jumped to the end.
    EXPECT_LT(Pitch(pivot), -1.0f) << "on its way up";
    EXPECT_GT(Pitch(pivot), -44.0f);
    // Slightly more than the ten seconds of travel, so the pivot has reached its end angle and the
    // narrow tolerance holds. The way back gets the same time.
    Run(10.5f);
    EXPECT_NEAR(Pitch(pivot), -45.0f, 1e-3f);
    PressSpecial();
    Run(10.5f);
    EXPECT_NEAR(Pitch(pivot), 0.0f, 1e-3f);
}

TEST(ScudMissileRules, EaseBlendsTheCurrentPitchTowardTheEnd) {
    struct Case {
        float pitch, t;
        bool up;
        float expected;
    };
    // Here t is the share of the remaining way still left: 1 keeps the current pitch, 0 gives the
    // end angle. Going up from -20 with t = 0.5 gives -45 + 25 x 0.5 = -32.5; going down, the end
    // is 0, so -45 becomes -22.5.
    const Case cases[] = {{0, 1, true, 0}, {0, 0, true, -45}, {-20, 0.5f, true, -32.5f}, {-45, 1, false, -45},
                          {-45, 0.5f, false, -22.5f}, {-10, 0, false, 0}};
    for (const Case& c : cases) EXPECT_NEAR(ScudMissile::EasedPitch(c.pitch, c.t, c.up, 45.0f), c.expected, 1e-5f);
}

TEST(ThrusterRules, GlowFollowsTheSpeedInForwardGearsOnly) {
    struct Case {
        float speed;
        int gear;
        float glow;
    };
    // Glow is speed / 50, so 25 gives 0.5. In gear 0 the same speed gives no glow at all.
    for (const Case c : {Case{0, 2, 0}, Case{25, 2, 0.5f}, Case{50, 4, 1}, Case{25, 0, 0}, Case{25, 1, 0.5f}})
        EXPECT_NEAR(ThrusterMaterialControl::Glow(c.speed, c.gear), c.glow, 1e-5f) << c.speed << " " << c.gear;
}

TEST_F(CarEffects, ThrustersGlowAndHumWithSpeed) {
    for (const char* name : {"carHovercraft", "carFlyingCar"}) {
        SCOPED_TRACE(name);
        // The fourth letter tells the two names apart: the hovercraft stands at x = 0 and the
        // other car at 40, since the first one is still in the world when the second is spawned.
        CarController* car = SpawnCar(name, {name[3] == 'H' ? 0.0f : 40.0f, 1.2f, 0}, name);
        ASSERT_NE(car, nullptr);
        auto* thruster = car->GetComponentInChildren<ThrusterMaterialControl>();
        ASSERT_NE(thruster, nullptr);
        Run(1.0f);
        EXPECT_NEAR(thruster->GlowColor().a, 0.0f, 0.02f) << "at rest";
        controls->gearInput = "D";
        controls->throttleInput = 1.0f;
        Run(4.0f);
        const float speed = std::fabs(car->getDrivetrain()->wheelTireVelocity());
        // At 5 the expected glow is already 0.1, outside the 0.05 tolerance of the next check, so
        // a thruster that stayed dark can't pass.
        EXPECT_GT(speed, 5.0f);
        EXPECT_NEAR(thruster->GlowColor().a, speed / 50.0f, 0.05f);
        auto* hum = thruster->GetComponent<engine::AudioSource>();
        ASSERT_NE(hum, nullptr);
        // The hum is tied to the glow and not to the speed directly: a glow of 0.5 plays at pitch
        // 1.5.
        EXPECT_NEAR(hum->pitch, 1.0f + thruster->GlowColor().a, 1e-5f);
    }
}

TEST_F(CarEffects, TowTruckHoldsOneTrafficCarAtATimeOnItsSingleJoint) {
    CarController* truck = SpawnCar("carTowTruck", {0, 1.2f, 0});
    ASSERT_NE(truck, nullptr);
    auto* hook = truck->GetComponentInChildren<TowController>();
    ASSERT_NE(hook, nullptr);
    Run(1.0f);
    // Builds a minimal traffic car with tag, layer, box and script but no rigid body of its own.
    // That is why a non-null `rigidBody()` later on proves the hook has taken hold of it.
    auto traffic = [](const char* name, const engine::Vector3& at) {
        engine::GameObject* car = engine::GameObject::Create(name);
        car->SetTag("AI");
        car->SetLayer(8);
        car->transform()->SetPosition(at);
        car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1.4f, 4.0f});
        return car->AddComponent<AICarScript>();
    };
    // The box is 4 m long, so centred 2 m behind the hook its near end just reaches it. The height
    // of 0.75 is half of the 1.4 m box plus 5 cm of clearance.
    const engine::Vector3 behind = hook->transform()->position() - truck->transform()->forward() * 2.0f;
    AICarScript* first = traffic("First", {behind.x, 0.75f, behind.z});
    Run(0.2f);
    ASSERT_NE(hook->Joint(), nullptr) << "the first car was caught";
    ASSERT_NE(first->rigidBody(), nullptr) << "and became a body";
    EXPECT_EQ(hook->Joint()->connectedBody(), first->rigidBody());
    EXPECT_EQ(hook->Joint()->gameObject(), truck->gameObject()) << "the joint holds the truck's body";

    // The towed car follows the truck.
    const float gap = glm::distance(first->transform()->position(), truck->transform()->position());
    const engine::Vector3 start = truck->transform()->position();
    controls->gearInput = "D";
    controls->throttleInput = 1.0f;
    Run(5.0f);
    controls->throttleInput = 0.0f;
    // Guards the next check: the distance between the two would also stay the same if the truck
    // had never moved.
    EXPECT_GT(glm::distance(truck->transform()->position(), start), 4.0f) << "the truck moved";
    EXPECT_NEAR(glm::distance(first->transform()->position(), truck->transform()->position()), gap, 0.3f);

    // Another car touching the hook takes the one joint.
    AICarScript* second = traffic("Second", hook->transform()->position() + engine::Vector3(0, 0.2f, 0));
    Run(0.2f);
    ASSERT_NE(second->rigidBody(), nullptr);
    // The count shows that the joint was handed over and not added to: the first car is let go
    // when the second is caught.
    EXPECT_EQ(truck->GetComponents<engine::FixedJoint>().size(), 1u);
    EXPECT_EQ(hook->Joint()->connectedBody(), second->rigidBody());

    // A towed car that goes away takes the joint with it.
    engine::Object::Destroy(second->gameObject());
    Run(0.1f);
    EXPECT_EQ(hook->Joint(), nullptr);
    // A joint awaiting its deferred destruction may still be listed, so either an empty list or a
    // marked joint is accepted. The first half of the test also keeps the second from using a null
    // component.
    EXPECT_TRUE(truck->GetComponents<engine::FixedJoint>().empty() ||
                truck->GetComponent<engine::FixedJoint>()->IsDestroyRequested());
}

TEST_F(CarEffects, TruckStacksSmokeInTheShowRoomAndAboveHalfThrottle) {
    struct Case {
        bool inMenu;
        float throttle;
        bool smokes;
    };
    // The throttle limit is exclusive: 0.5 gives no smoke and 0.6 does. In the menu the throttle
    // plays no part, so 0 is enough there.
    for (const Case c : {Case{true, 0.0f, true}, Case{false, 0.0f, false}, Case{false, 0.5f, false}, Case{false, 0.6f, true}})
        EXPECT_EQ(TruckExhaustSmoke::Emits(c.inMenu, c.throttle), c.smokes) << c.inMenu << " " << c.throttle;

    // In the city: the stacks smoke under throttle.
    CarController* truck = SpawnCar("carFireTruck", {0, 1.2f, 0});
    ASSERT_NE(truck, nullptr);
    auto* smoke = truck->GetComponent<TruckExhaustSmoke>();
    ASSERT_NE(smoke, nullptr);
    EXPECT_FALSE(smoke->InMenu());
    Run(1.0f);
    // A whole second with the throttle closed must leave no particles, so those counted after the
    // throttle opens come from it.
    EXPECT_EQ(smoke->_exhaust1->particleCount(), 0) << "idling";
    controls->gearInput = "D";
    controls->throttleInput = 1.0f;
    Run(0.5f);
    EXPECT_GT(smoke->_exhaust1->particleCount(), 0);
    EXPECT_GT(smoke->_exhaust2->particleCount(), 0);

    // In the show room (the car-selection screen is up) they smoke at rest.
    engine::GameObject::Create("GuiCarSelection");
    // Spawned after the selection screen's object, because `InMenu` is read before another frame
    // runs. No throttle is given to this truck, so its smoke can only come from the show-room
    // rule.
    CarController* shown = SpawnCar("carMercedesTruck", {40, 1.2f, 0}, "1");
    ASSERT_NE(shown, nullptr);
    auto* shownSmoke = shown->GetComponent<TruckExhaustSmoke>();
    EXPECT_TRUE(shownSmoke->InMenu());
    Run(0.5f);
    EXPECT_GT(shownSmoke->_exhaust1->particleCount(), 0);
}

}  // namespace
