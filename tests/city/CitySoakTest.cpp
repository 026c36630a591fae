#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "city/ActivableObjects.h"
#include "city/CityBuilder.h"
#include "city/IaCarList.h"
#include "city/TrafficLightsHandler.h"
#include "tests/support/LogCapture.h"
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

TEST_F(CitySoak, BuiltCityCarriesTheNamesTagsAndLayersTheGameLooksUp) {
    const json city = LoadCity();
    GameObject* lampPosts = GameObject::Create("Postes");  // as the scene document has it
    ASSERT_FALSE(CityBuilder::Build(city, world->sceneManager().GetActiveScene()).empty());
    Step(1);
    // The frame-rate culling may take the lamp posts, then the parked cars, and nothing else.
    auto* culling = GameObject::Find("City")->GetComponent<ActivableObjects>();
    ASSERT_NE(culling, nullptr);
    ASSERT_EQ(culling->_objects.size(), 2u);
    EXPECT_EQ(culling->_objects[0].Get(), lampPosts);
    EXPECT_EQ(culling->_objects[1].Get(), GameObject::Find("ParkedCars"));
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
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("City").size(), city.at("buildings").size());
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("ParkCollider").size(), city.at("parked").size());

    // The scene document holds the groups later parts of the game fill, and the loader.
    std::ifstream in(std::string(CITYDRIVE_SOURCE_DIR) + "/assets/scenes/SceneInGame.json");
    const json scene = json::parse(in);
    std::set<std::string> roots;
    for (const auto& o : scene.at("objects")) roots.insert(o.at("name").get<std::string>());
    for (const char* name : {"Cars", "CornerGPS", "Postes", "GUICamera"}) EXPECT_TRUE(roots.count(name)) << name;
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
