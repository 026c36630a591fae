// Every car template driven through its input record on flat ground: the pull from rest, the stop
// from 100 km/h with and without anti-lock brakes, and two turns at 50 km/h. All cars of one run
// share a world (far apart), so the table costs one world's frames per run, not 47.
//
// Speeds here are real km/h (m/s x 3.6) except where a figure is compared with `GetMaxSpeed`,
// which is on the game's speedometer scale (`veloKmh`). The acceleration classes and their ranges
// are the ones docs/cars.md lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/CarTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/CarBody.h"

namespace {

using vehicletest::CarWorld;

constexpr float kMs100 = 100.0f / 3.6f;
// Under the sanitizers every third template runs (the same drives, a third of the frames' work).
#ifdef CITYDRIVE_SANITIZED
constexpr int kSlotStep = 3;
#else
constexpr int kSlotStep = 1;
#endif
constexpr float kMs50 = 50.0f / 3.6f;

std::string TemplateName(int slot) {
    const std::string member = eCarName(static_cast<eCar>(slot));
    return member.rfind("car", 0) == 0 ? member : "car" + member;
}

// Acceleration classes by power to weight; heavy vehicles by mass.
struct AccelClass {
    const char* name;
    float from, to;  // 0-100 km/h, seconds
};
AccelClass ClassOf(const CarBody& body) {
    const float kwPerKg = body._maxPower / body._mass;
    if (body._mass >= 5000.0f) return {"heavy", 15.0f, 50.0f};
    if (kwPerKg >= 0.24f) return {"super", 3.0f, 6.0f};
    if (kwPerKg >= 0.15f) return {"sport", 4.0f, 8.0f};
    if (kwPerKg >= 0.075f) return {"road", 5.0f, 14.0f};
    return {"small", 8.0f, 16.0f};
}

struct Figures {
    float t100 = -1.0f;     // s to 100 km/h, -1 if never
    float bestKmh = 0.0f;   // best veloKmh within 60 s
    bool topGear = false;
    int downshifts = 0;     // at full throttle on the flat: gear hunting
    float stopAbs = -1.0f, stopLocked = -1.0f;  // m from 100 km/h
    float circleSlip = 0.0f, circleRadiusError = 0.0f;
    float lockSlip = 0.0f;
    bool spun = false;
    float maxSpeed = 0.0f;  // GetMaxSpeed, veloKmh scale
};

class CarDrivingTable : public CarWorld {
protected:
    CarDrivingTable() {
        // A strip long enough for the fastest car's minute at full throttle.
        engine::GameObject* strip = engine::GameObject::Create("Strip");
        strip->transform()->SetPosition({0, -0.5f, 6000.0f});
        strip->AddComponent<engine::BoxCollider>()->SetSize({900, 1, 16000});
    }

    struct Driven {
        CarController* car = nullptr;
        std::shared_ptr<CarControls> input;
        int slot = 0;
    };
    Driven Spawn(int slot, engine::Vector3 at, const std::string& id) {
        Driven d;
        d.car = SpawnCar(TemplateName(slot), at, id);
        d.input = controls;
        d.slot = slot;
        return d;
    }
    void Frame() { Run(1.0f / 60.0f); }

    static float Speed(const Driven& d) { return d.car->Velocity(); }
    static float SideAngle(const Driven& d) {
        engine::Vector3 v = d.car->CarRigidbody()->velocity();
        v.y = 0.0f;
        if (glm::length(v) < 1.0f) return 0.0f;
        const engine::Vector3 f = d.car->transform()->forward();
        return std::acos(std::clamp(glm::dot(glm::normalize(v), glm::normalize(engine::Vector3(f.x, 0, f.z))), -1.0f, 1.0f));
    }
    static float HoldSpeed(Driven& d, float target) {
        const float v = Speed(d);
        d.input->throttleInput = std::clamp((target - v) * 0.15f + 0.25f, 0.0f, 1.0f);
        d.input->brakeInput = v > target + 1.5f ? 0.3f : 0.0f;
        return v;
    }
};

TEST_F(CarDrivingTable, EveryTemplateAcceleratesStopsAndTurns) {
    std::vector<Figures> figures(kCarCount);

    {  // The pull: full throttle from rest for a minute.
        std::vector<Driven> cars;
        for (int slot = 0; slot < kCarCount; slot += kSlotStep)
            cars.push_back(Spawn(slot, {(slot - 23) * 9.0f, 0.6f, -1900.0f}, fmt::format("pull{}", slot)));
        Run(1.0f);
        std::vector<int> lastGear(kCarCount, 0);
        for (Driven& d : cars) {
            d.input->gearInput = "D";
            d.input->throttleInput = 1.0f;
        }
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frame();
            for (Driven& d : cars) {
                Figures& f = figures[d.slot];
                const engine::Drivetrain& dt = d.car->vehicle()->drivetrain;
                if (f.t100 < 0.0f && Speed(d) >= kMs100) f.t100 = (frame + 1) / 60.0f;
                f.bestKmh = std::max(f.bestKmh, d.car->VeloKmh());
                f.maxSpeed = d.car->GetMaxSpeed();
                f.topGear = f.topGear || dt.gear == dt.topGear();
                if (dt.gear < lastGear[d.slot] && lastGear[d.slot] > engine::Drivetrain::first) ++f.downshifts;
                lastGear[d.slot] = dt.gear;
            }
        }
        for (Driven& d : cars) engine::Object::Destroy(d.car->gameObject());
        Run(0.1f);
    }

    {  // The stop: up to 100 km/h, then the full brake pedal, once with anti-lock brakes, once without.
        std::vector<Driven> cars;
        for (int slot = 0; slot < kCarCount; slot += kSlotStep)
            for (int abs = 0; abs < 2; ++abs) {
                cars.push_back(Spawn(slot, {(slot - 23) * 9.0f + abs * 4.5f, 0.6f, -1900.0f}, fmt::format("stop{}_{}", slot, abs)));
                cars.back().car->ABS = abs == 1;
            }
        Run(1.0f);
        std::vector<float> start(cars.size(), 0.0f);
        std::vector<int> phase(cars.size(), 0);  // 0 pulling, 1 braking, 2 stopped
        for (Driven& d : cars) {
            d.input->gearInput = "D";
            d.input->throttleInput = 1.0f;
        }
        for (int frame = 0; frame < 90 * 60; ++frame) {
            Frame();
            bool all = true;
            for (std::size_t i = 0; i < cars.size(); ++i) {
                Driven& d = cars[i];
                const float z = d.car->transform()->position().z;
                if (phase[i] == 0 && Speed(d) >= kMs100) {
                    start[i] = z;
                    phase[i] = 1;
                    d.input->throttleInput = 0.0f;
                    d.input->brakeInput = 1.0f;
                } else if (phase[i] == 1 && Speed(d) < 0.3f) {
                    (d.car->ABS ? figures[d.slot].stopAbs : figures[d.slot].stopLocked) = z - start[i];
                    d.input->brakeInput = 0.0f;
                    phase[i] = 2;
                }
                all = all && phase[i] == 2;
            }
            if (all) break;
        }
        for (Driven& d : cars) engine::Object::Destroy(d.car->gameObject());
        Run(0.1f);
    }

    {  // The turns: a 40 m circle at 50 km/h with at most half steering; then half steering held.
        std::vector<Driven> cars;
        std::vector<engine::Vector3> centres;
        constexpr float radius = 40.0f;
        for (int slot = 0; slot < kCarCount; slot += kSlotStep) {
            const engine::Vector3 c((slot % 7 - 3) * 110.0f, 0.0f, (slot / 7 - 3) * 110.0f);
            centres.push_back(c);
            cars.push_back(Spawn(slot, c + engine::Vector3(radius, 0.6f, 0.0f), fmt::format("turn{}", slot)));
        }
        Run(1.0f);
        for (Driven& d : cars) d.input->gearInput = "D";
        for (int frame = 0; frame < 45 * 60; ++frame) {
            Frame();
            const bool measuring = frame > 20 * 60;
            for (std::size_t i = 0; i < cars.size(); ++i) {
                Driven& d = cars[i];
                Figures& f = figures[d.slot];
                engine::Transform* t = d.car->transform();
                const engine::Vector3 rel = t->position() - centres[i];
                // Counter-clockwise seen from above: aim 12 m ahead along the circle.
                const float angle = std::atan2(rel.z, rel.x) + 12.0f / radius;
                const engine::Vector3 aim = centres[i] + engine::Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
                const engine::Vector3 local = t->InverseTransformPoint(aim);
                d.input->steerInput = std::clamp(1.2f * std::atan2(local.x, local.z), -0.5f, 0.5f);
                HoldSpeed(d, kMs50);
                if (measuring) {
                    f.circleSlip = std::max(f.circleSlip, std::abs(d.car->GetLateralSlip()));
                    f.circleRadiusError = std::max(f.circleRadiusError, std::abs(glm::length(glm::vec2(rel.x, rel.z)) - radius));
                    f.spun = f.spun || SideAngle(d) > 0.5f;
                }
            }
        }
        // Half steering held at 50 km/h for eight seconds.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            Frame();
            for (Driven& d : cars) {
                Figures& f = figures[d.slot];
                d.input->steerInput = -0.5f;
                HoldSpeed(d, kMs50);
                if (frame > 60) {
                    f.lockSlip = std::max(f.lockSlip, std::abs(d.car->GetLateralSlip()));
                    f.spun = f.spun || SideAngle(d) > 0.5f;
                }
            }
        }
    }

    // CITYDRIVE_CAR_FIGURES=1 prints the table of docs/cars.md.
    const bool print = std::getenv("CITYDRIVE_CAR_FIGURES") != nullptr;
    CarController* probe = nullptr;
    for (int slot = 0; slot < kCarCount; slot += kSlotStep) {
        const Figures& f = figures[slot];
        probe = SpawnCar(TemplateName(slot), {0, 0.6f, 1500.0f + slot * 20.0f}, fmt::format("probe{}", slot));
        ASSERT_NE(probe, nullptr);
        const CarBody* body = probe->GetComponent<CarBody>();
        const AccelClass c = ClassOf(*body);
        const float maxSpeed = f.maxSpeed;
        SCOPED_TRACE(fmt::format("{} ({}, {})", TemplateName(slot), probe->CarName(), c.name));
        if (print)
            std::printf("| %d | %s | %s | %.1f | %.0f / %.0f | %s | %d | %.1f | %.1f | %.2f | %.1f | %.2f | %s |\n", slot,
                        TemplateName(slot).c_str(), c.name, f.t100, f.bestKmh, maxSpeed, f.topGear ? "yes" : "no",
                        f.downshifts, f.stopAbs, f.stopLocked, f.circleSlip, f.circleRadiusError, f.lockSlip,
                        f.spun ? "SPIN" : "");
        EXPECT_GE(f.t100, c.from) << "0-100 km/h";
        EXPECT_LE(f.t100, c.to) << "0-100 km/h";
        EXPECT_GT(f.t100, 0.0f) << "never reached 100 km/h";
        EXPECT_TRUE(f.topGear);
        EXPECT_EQ(f.downshifts, 0) << "gear hunting";
        EXPECT_GE(f.bestKmh, 0.7f * maxSpeed);
        EXPECT_GT(f.stopAbs, 0.0f);
        EXPECT_LE(f.stopAbs, f.stopLocked + 0.05f) << "anti-lock brakes lengthen the stop";
        EXPECT_LE(f.stopAbs, 80.0f);
        EXPECT_LT(f.circleSlip, 1.0f);
        EXPECT_LT(f.circleRadiusError, 5.0f);
        EXPECT_LT(f.lockSlip, 1.0f);
        EXPECT_FALSE(f.spun);
        engine::Object::Destroy(probe->gameObject());
    }
}

}  // namespace
