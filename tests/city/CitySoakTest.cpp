#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "city/ActivableObjects.h"
#include "city/CityBuilder.h"
#include "city/Collisionador.h"
#include "city/IaCarList.h"
#include "city/People.h"
#include "city/PeopleController.h"
#include "city/PeopleSpawner.h"
#include "city/Police.h"
#include "city/TrafficLightsHandler.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

json LoadCity() {
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/city/SceneInGame.city.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return json::parse(s.str());
}

// The player's loop: north-bound from the default start, round a block of 4 x 3 blocks, right-hand
// lanes all the way, at 15 m/s.
class PlayerLoop {
public:
    PlayerLoop() {
        _corners = {{2.5f, -197.5f}, {2.5f, 297.5f}, {397.5f, 297.5f}, {397.5f, -197.5f}};
    }
    void Advance(engine::Transform& car, float dt) {
        const float speed = 15.0f;
        float left = speed * dt;
        while (left > 0.0f) {
            const auto& to = _corners[_next];
            const Vector3 target(to.first, 0.0f, to.second);
            Vector3 d = target - car.position();
            const float len = glm::length(d);
            if (len <= left) {
                car.SetPosition(target);
                left -= len;
                _next = (_next + 1) % _corners.size();
                continue;
            }
            d /= len;
            car.SetPosition(car.position() + d * left);
            car.SetForward(d);
            left = 0.0f;
        }
    }

private:
    std::vector<std::pair<float, float>> _corners;
    std::size_t _next = 1;
};

class CitySoak : public citytest::CityWorld {};

// Ten minutes of game time at 60 frames a second with the full pool and a player driving a loop:
// no traffic car stays stuck for more than 30 s, none ends up inside a building or under the
// ground, and the zones never place a car within 7 m of another.
TEST_F(CitySoak, TenMinutesOfTrafficStayHealthy) {
    ShippedPedestrians();
    const json city = LoadCity();
    ASSERT_FALSE(CityBuilder::Build(city, world->sceneManager().GetActiveScene()).empty());
    GameObject* player = MakePlayer({2.5f, 0.0f, 80.0f});
    auto* pool = GameObject::FindObjectOfType<IaCarList>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->_IaCars.size(), city.at("pool").size());

    struct Box {
        float x0, x1, z0, z1;
    };
    std::vector<Box> buildings;
    for (const auto& b : city.at("buildings")) {
        const float x = b["p"][0], z = b["p"][2], sx = b["size"][0], sz = b["size"][2];
        buildings.push_back({x - sx / 2, x + sx / 2, z - sz / 2, z + sz / 2});
    }
    struct Track {
        Vector3 anchor;
        int since = 0;
        Vector3 last;
    };
    std::map<AICarScript*, Track> tracks;
    PlayerLoop loop;
#ifdef CITYDRIVE_SANITIZED
    const int frames = 2 * 60 * 60;  // the sanitizer pass runs two minutes of it (see cmake/CityDrive.cmake)
#else
    const int frames = 10 * 60 * 60;
#endif
    int placements = 0, worstStuck = 0;
    std::string failure;
    for (int frame = 0; frame < frames && failure.empty(); ++frame) {
        loop.Advance(*player->transform(), 1.0f / 60.0f);
        Step(1);
        for (auto& ref : pool->_IaCars) {
            AICarScript* car = ref.Get();
            const Vector3 p = car->transform()->position();
            Track& t = tracks[car];
            const bool parked = car->_farCrash || !car->gameObject()->activeInHierarchy();
            if (glm::distance(p, t.last) > 20.0f && !parked) {
                // Just placed by a zone: nobody else within 7 m.
                ++placements;
                for (auto& other : pool->_IaCars)
                    if (other.Get() != car && !other->_farCrash && glm::distance(other->transform()->position(), p) < 7.0f)
                        failure = fmt::format("frame {}: {} placed {:.1f} m from {}", frame, car->name(),
                                              glm::distance(other->transform()->position(), p), other->name());
                t.anchor = p;
                t.since = frame;
            }
            t.last = p;
            if (parked) {
                t.since = frame;
                continue;
            }
            if (glm::distance(p, t.anchor) > 1.0f) {
                t.anchor = p;
                t.since = frame;
            }
            worstStuck = std::max(worstStuck, frame - t.since);
            if (frame - t.since > 30 * 60)
                failure = fmt::format("frame {}: {} stuck at ({:.1f}, {:.1f}) for 30 s (wall {}, obstacle {}, wreck {})", frame,
                                      car->name(), p.x, p.z, car->_CrashWithWall, car->_CrashWithCar, car->InCollision);
            if (p.y < -2.0f) failure = fmt::format("frame {}: {} fell through the ground", frame, car->name());
            if (frame % 30 == 0)
                for (const auto& b : buildings)
                    if (p.x > b.x0 && p.x < b.x1 && p.z > b.z0 && p.z < b.z1)
                        failure = fmt::format("frame {}: {} is inside a building at ({:.1f}, {:.1f})", frame, car->name(), p.x, p.z);
        }
    }
    EXPECT_EQ(failure, "");
    EXPECT_GT(placements, 50);  // the zones kept feeding traffic around the player
    RecordProperty("worst_stuck_frames", worstStuck);
}

}  // namespace

namespace {

// The long forms run shorter under the sanitizers (see cmake/CityDrive.cmake).
#ifdef CITYDRIVE_SANITIZED
constexpr int kSoakSeconds = 30;
#else
constexpr int kSoakSeconds = 5 * 60;
#endif
constexpr float kSoakStep = 0.02f;  // one physics step per frame: the fewest frames for the time

// Wreck loops and cars driving through each other, with the city as built and the player's car
// from its template: every wreck event (a car turned into a body) is counted per car, and driving
// cars whose boxes overlap at two checks in a row fail the soak (but for two cars wrecked together
// that are driving out of each other).
class TrafficSoak : public citytest::CityWorld {
protected:
    struct Report {
        int wrecks = 0, worstCar = 0;
        std::string failure;
    };
    IaCarList* BuildCity() {
        // With the pedestrians walking and the police parked, as in the game.
        ShippedPedestrians();
        const json city = LoadCity();
        EXPECT_FALSE(CityBuilder::Build(city, world->sceneManager().GetActiveScene()).empty());
        return GameObject::FindObjectOfType<IaCarList>();
    }
    static bool Driving(const AICarScript* car) {
        return car->gameObject()->activeInHierarchy() && !car->_farCrash && !car->isFarCar() && !car->InCollision;
    }
    // Two boxes (centre, half sizes, yaw) overlap in plan, each shrunk by 0.25 m.
    static bool Overlap(const engine::Transform& a, Vector3 ha, const engine::Transform& b, Vector3 hb) {
        const glm::vec2 pa(a.position().x, a.position().z), pb(b.position().x, b.position().z);
        const glm::vec2 axes[4] = {{a.right().x, a.right().z}, {a.forward().x, a.forward().z},
                                   {b.right().x, b.right().z}, {b.forward().x, b.forward().z}};
        ha -= Vector3(0.25f);
        hb -= Vector3(0.25f);
        for (const glm::vec2& axis0 : axes) {
            const glm::vec2 axis = glm::normalize(axis0);
            auto reach = [&](const engine::Transform& t, Vector3 h) {
                return std::abs(glm::dot(glm::vec2(t.right().x, t.right().z), axis)) * h.x +
                       std::abs(glm::dot(glm::vec2(t.forward().x, t.forward().z), axis)) * h.z;
            };
            if (std::abs(glm::dot(pb - pa, axis)) > reach(a, ha) + reach(b, hb)) return false;
        }
        return true;
    }
    // Two cars wrecked together that are still driving out of each other.
    static bool Untangling(const AICarScript& a, const AICarScript& b) {
        return (a._collisionador.Get() && a._collisionador->Excuses(b.gameObject())) ||
               (b._collisionador.Get() && b._collisionador->Excuses(a.gameObject()));
    }
    // Runs the soak; `drive` moves the player's car each frame.
    Report Soak(IaCarList& pool, CarController& player, const std::function<void(float)>& drive) {
        Report r;
        std::map<AICarScript*, int> wrecks;
        std::map<AICarScript*, bool> wasWrecked;
        std::set<std::pair<const void*, const void*>> overlapping;
        const int frames = static_cast<int>(kSoakSeconds / kSoakStep);
        const Vector3 playerHalf = player.GetComponent<engine::BoxCollider>()->size() * 0.5f;
        for (int frame = 0; frame < frames && r.failure.empty(); ++frame) {
            drive(static_cast<float>(frame) * kSoakStep);
            Step(1, kSoakStep);
            for (auto& ref : pool._IaCars) {
                AICarScript* car = ref.Get();
                const bool wrecked = car->InCollision;
                if (wrecked && !wasWrecked[car]) {
                    ++r.wrecks;
                    r.worstCar = std::max(r.worstCar, ++wrecks[car]);
                }
                wasWrecked[car] = wrecked;
            }
            if (frame % 25 != 0) continue;
            // Every half second: driving cars overlapping each other or the player's car.
            std::set<std::pair<const void*, const void*>> now;
            std::vector<AICarScript*> driving;
            for (auto& ref : pool._IaCars)
                if (Driving(ref.Get())) driving.push_back(ref.Get());
            auto half = [](const AICarScript* c) { return c->GetComponent<engine::BoxCollider>()->size() * 0.5f; };
            for (std::size_t i = 0; i < driving.size(); ++i) {
                if (glm::distance(driving[i]->transform()->position(), player.transform()->position()) < 12.0f &&
                    Overlap(*driving[i]->transform(), half(driving[i]), *player.transform(), playerHalf))
                    now.insert({driving[i], &player});
                for (std::size_t j = i + 1; j < driving.size(); ++j)
                    if (!Untangling(*driving[i], *driving[j]) &&
                        glm::distance(driving[i]->transform()->position(), driving[j]->transform()->position()) < 8.0f &&
                        Overlap(*driving[i]->transform(), half(driving[i]), *driving[j]->transform(), half(driving[j])))
                        now.insert({driving[i], driving[j]});
            }
            for (const auto& pair : now)
                if (overlapping.count(pair))
                    r.failure = fmt::format("{:.1f} s: {} and {} overlap", frame * kSoakStep,
                                            static_cast<const AICarScript*>(pair.first)->name(),
                                            pair.second == &player ? std::string("the player's car")
                                                                   : static_cast<const AICarScript*>(pair.second)->name());
            overlapping = std::move(now);
        }
        return r;
    }
};

TEST_F(TrafficSoak, NoWreckLoopBesideAStandingPlayer) {
    IaCarList* pool = BuildCity();
    ASSERT_NE(pool, nullptr);
    // At the start marker's spot, in the north-bound lane, hand brake on.
    CarController* player = MakeDrivablePlayer({2.5f, 0.6f, 80.0f});
    ASSERT_NE(player, nullptr);
    const Report r = Soak(*pool, *player, [&](float) { player->Controls()->handbrakeInput = 1.0f; });
    EXPECT_EQ(r.failure, "");
    EXPECT_LE(r.worstCar, 2) << "a car wrecked again and again";
    EXPECT_LE(r.wrecks, kSoakSeconds / 20) << "wreck events";
    RecordProperty("wrecks", r.wrecks);
}

TEST_F(TrafficSoak, NoWreckLoopBehindADrivingPlayer) {
    IaCarList* pool = BuildCity();
    ASSERT_NE(pool, nullptr);
    CarController* player = MakeDrivablePlayer({2.5f, 0.6f, 80.0f});
    ASSERT_NE(player, nullptr);
    // Round a block of 4 x 3 in the right-hand lanes, about 30 km/h, slowing for the corners and
    // stopping for whatever stands in front, as a careful player would.
    const std::vector<glm::vec2> corners = {{2.5f, 297.5f}, {397.5f, 297.5f}, {397.5f, -197.5f}, {2.5f, -197.5f}};
    std::size_t next = 0;
    const Report r = Soak(*pool, *player, [&](float) {
        engine::Transform* t = player->transform();
        const glm::vec2 at(t->position().x, t->position().z);
        if (glm::distance(at, corners[next]) < 9.0f) next = (next + 1) % corners.size();
        const glm::vec2 from = corners[(next + corners.size() - 1) % corners.size()], to = corners[next];
        const glm::vec2 dir = glm::normalize(to - from);
        const float along = glm::dot(at - from, dir);
        const glm::vec2 aim2 = from + dir * std::min(along + 8.0f, glm::length(to - from));
        const Vector3 local = t->InverseTransformPoint(Vector3(aim2.x, t->position().y, aim2.y));
        CarControls& in = *player->Controls();
        in.gearInput = "D";
        in.steerInput = std::clamp(1.5f * std::atan2(local.x, local.z), -1.0f, 1.0f);
        float target = glm::distance(at, to) < 25.0f ? 5.0f : 8.5f;
        const Vector3 eye = t->position() + Vector3(0.0f, 0.6f, 0.0f) + t->forward() * 2.5f;
        if (auto hit = physics->Raycast(eye, t->forward(), 14.0f, CityLayers::kTrafficSensing & ~CityLayers::Bit(CityLayers::kCrossings)))
            target = hit->distance < 7.0f ? 0.0f : 3.0f;
        const float v = player->Velocity();
        in.throttleInput = std::clamp((target - v) * 0.5f, 0.0f, 0.7f);
        in.brakeInput = v > target + 0.5f ? std::clamp((v - target) * 0.4f, 0.1f, 1.0f) : 0.0f;
        in.handbrakeInput = target == 0.0f && v < 0.5f ? 1.0f : 0.0f;
    });
    EXPECT_EQ(r.failure, "");
    EXPECT_LE(r.worstCar, 2) << "a car wrecked again and again";
    EXPECT_LE(r.wrecks, kSoakSeconds / 20) << "wreck events";
    RecordProperty("wrecks", r.wrecks);
    EXPECT_GT(glm::distance(player->transform()->position(), Vector3(2.5f, 0.0f, 80.0f)), 1.0f) << "the player drove";
}

TEST_F(CitySoak, BuiltCityCarriesTheNamesTagsAndLayersTheGameLooksUp) {
    const json city = LoadCity();
    ASSERT_FALSE(CityBuilder::Build(city, world->sceneManager().GetActiveScene()).empty());
    GameObject* lampPosts = GameObject::Find("Postes");
    Step(1);
    // The frame-rate culling may take the lamp posts, the pedestrians, then the parked cars, and
    // nothing else.
    auto* culling = GameObject::Find("City")->GetComponent<ActivableObjects>();
    ASSERT_NE(culling, nullptr);
    ASSERT_EQ(culling->_objects.size(), 3u);
    EXPECT_EQ(culling->_objects[0].Get(), lampPosts);
    EXPECT_EQ(culling->_objects[1].Get(), GameObject::Find("PeopleController"));
    EXPECT_NE(GameObject::Find("PeopleController")->GetComponent<PeopleController>(), nullptr);
    EXPECT_EQ(culling->_objects[2].Get(), GameObject::Find("ParkedCars"));
    EXPECT_EQ(GameObject::FindObjectsOfType<PeopleSpawner>(true).size(), city.at("peopleGroups").size());
    EXPECT_EQ(GameObject::FindObjectsOfType<People>(true).size(), city.at("peopleSlots").size());
    // The police: not the player's tag, on their own layer, on the vehicle package's wheels.
    const auto police = GameObject::FindObjectsOfType<Police>();
    ASSERT_EQ(police.size(), city.at("police").size());
    for (Police* car : police) {
        EXPECT_EQ(car->gameObject()->tag(), "Police");
        EXPECT_EQ(car->gameObject()->layer(), CityLayers::kPolice);
        EXPECT_NE(car->FrontLeftWheel(), nullptr);
        EXPECT_FALSE(car->_GearRatio.empty());
        EXPECT_TRUE(car->_WheelFL.Get() && car->_WheelRR.Get()) << "its wheel models";
        EXPECT_GT(car->transform()->childCount(), 10) << "the patrol car's look";
    }
    for (const char* name : {"City", "IaCarList", "CarRepositions", "PlayerSpawnPoints", "PlayerWaterSpawnPoints"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(GameObject::FindObjectsOfType<WayPoint>().size(), city.at("waypoints").size());
    EXPECT_EQ(GameObject::FindObjectsOfType<TrafficLightsHandler>().size(), city.at("crossings").size());
    for (auto* crossing : GameObject::FindObjectsOfType<TrafficLightsHandler>()) {
        EXPECT_NE(crossing->referenceHead(), nullptr);
        EXPECT_EQ(crossing->gameObject()->layer(), CityLayers::kCrossings);
        ASSERT_NE(crossing->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(crossing->GetComponent<engine::BoxCollider>()->isTrigger());
    }
    int bills = 0;
    for (auto& car : GameObject::FindObjectOfType<IaCarList>()->_IaCars) {
        EXPECT_TRUE(car->gameObject()->CompareTag("AI"));
        EXPECT_EQ(car->gameObject()->layer(), CityLayers::kTrafficCars);
        EXPECT_NE(car->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_NE(car->_collisionador.Get(), nullptr);
        EXPECT_NE(car->_WheelF.Get(), nullptr);
        bills += car->IsBillsCar() ? 1 : 0;
    }
    EXPECT_EQ(bills, 1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("City").size(), city.at("buildings").size()) << "the spent ramps' decks are hidden";
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("ParkCollider").size(), city.at("parked").size());
    // A parked car is a car model standing on the road inside its box, and the street's neighbours
    // differ in their looks.
    std::set<std::string> looks;
    for (GameObject* car : GameObject::FindGameObjectsWithTag("ParkCollider")) {
        SCOPED_TRACE(car->name());
        ASSERT_NE(car->GetComponent<engine::BoxCollider>(), nullptr);
        engine::Transform* tyre = car->transform()->Find("Look/Model/Wheel_FL/Tyre");
        ASSERT_NE(tyre, nullptr);
        const auto* rubber = tyre->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(rubber, nullptr);
        EXPECT_NEAR(rubber->bounds().Min().y, 0.0f, 0.05f) << "the tyres stand on the road";
        auto* body = car->transform()->Find("Look/Model/Body")->gameObject()->GetComponent<engine::MeshRenderer>();
        looks.insert(fmt::format("{}", body->material().color.r));
    }
    EXPECT_GE(looks.size(), 5u);

    // The scene document holds the groups later parts of the game fill, and the loader.
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/scenes/SceneInGame.json");
    const json scene = json::parse(in);
    std::set<std::string> roots;
    for (const auto& o : scene.at("objects")) roots.insert(o.at("name").get<std::string>());
    for (const char* name : {"Cars", "CornerGPS", "GUICamera"}) EXPECT_TRUE(roots.count(name)) << name;
    // The lamp posts' group comes with the city, once: the culling switches the first one it finds.
    EXPECT_FALSE(roots.count("Postes"));
    int postes = 0;
    for (engine::GameObject* root : engine::SceneManager::Instance().GetActiveScene().GetRootGameObjects())
        if (root->name() == "Postes") {
            EXPECT_GT(root->transform()->childCount(), 0) << "lamp posts";
            ++postes;
        }
    EXPECT_EQ(postes, 1);
}

TEST_F(CitySoak, DescriptionOfAnotherVersionBuildsNothing) {
    testsupport::LogCapture log;
    json city = LoadCity();
    city["version"] = 99;
    EXPECT_TRUE(CityBuilder::Build(city, world->sceneManager().GetActiveScene()).empty());
    city = LoadCity();
    city.erase("pool");
    EXPECT_TRUE(CityBuilder::Build(city, world->sceneManager().GetActiveScene()).empty());
    EXPECT_EQ(GameObject::Find("City"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "city description"));
}

}  // namespace
