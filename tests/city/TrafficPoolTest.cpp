/*
 * Checks how traffic cars are taken from a pool and placed at spawn points around the player, and
 * when pooled cars change mode or are hidden. The fixture builds a pool of cars parked far below
 * the road and zones whose child spawn points each lead to a waypoint. A typical test makes the
 * player, the pool and a zone, steps three frames so the zone finds the player and refreshes once,
 * then looks for a pool car at the point. Traffic density and whether the mission has traffic come
 * from callbacks set on TrafficContext.
 */
#include <gtest/gtest.h>

#include "city/CarReposition.h"
#include "city/IaCarList.h"
#include "city/IaSpawnPoint.h"
#include "tests/city/CityTestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TrafficPool : public citytest::CityWorld {
protected:
    IaCarList* MakePool(int cars) {
        engine::World::ConstructionScope scope(*world);
        auto* go = GameObject::Create("IaCarList");
        auto* list = go->AddComponent<IaCarList>();
        for (int i = 0; i < cars; ++i) {
            // Parked 100 m down and 10 m apart, so a car not yet placed is never mistaken for one
            // at a spawn point. List order is creation order, which the hand-out test relies on.
            AICarScript* car = MakeTrafficCar({0, -100, static_cast<float>(i) * 10});
            list->_IaCars.emplace_back(car);
        }
        return list;
    }
    // A zone at `origin` with spawn points at world positions `points`, each facing north toward
    // a waypoint 20 m ahead of it.
    CarReposition* MakeZone(IaCarList* pool, Vector3 origin, const std::vector<Vector3>& points) {
        engine::World::ConstructionScope scope(*world);
        auto* go = GameObject::Create("CarReposition");
        go->transform()->SetPosition(origin);
        for (const auto& p : points) {
            // Only the first waypoint becomes the point's objective; the second, 400 m out, gives
            // the route somewhere to go on to.
            auto route = MakeRoute({p + Vector3(0, 0, 20), p + Vector3(0, 0, 400)});
            auto* sp = GameObject::Create("IaSpawnPoint", go->transform());
            sp->transform()->SetPosition(p);
            sp->AddComponent<IaSpawnPoint>()->_objectiveWaypoint = route[0];
        }
        auto* zone = go->AddComponent<CarReposition>();
        zone->_iaCarList = pool;
        return zone;
    }
    // Looks only at cars of the pool, so another car standing at `p` does not count. Callers widen
    // `within` when a placed car may already have driven a little.
    static bool CarAt(IaCarList* pool, Vector3 p, float within = 1.5f) {
        for (auto& c : pool->_IaCars)
            if (glm::distance(c->transform()->position(), p) < within) return true;
        return false;
    }
};

// The player at the origin facing north; a spawn point qualifies 100 < z < 275 ahead or z < -10
// behind, with |x| < 70.
TEST_F(TrafficPool, SpawnWindowAheadAndBehindThePlayer) {
    struct Case {
        Vector3 point;
        bool used;
    };
    // Both limits are exclusive: 100 and 275 fail while 101 and 274 pass, and -10 fails while -11
    // passes. The point at 50 lies in the gap between the two windows, where a car would appear
    // close in front of the player.
    const Case cases[] = {
        {{0, 0, 100}, false}, {{0, 0, 101}, true}, {{0, 0, 274}, true}, {{0, 0, 275}, false},
        {{0, 0, -10}, false}, {{0, 0, -11}, true}, {{69, 0, 150}, true}, {{70, 0, 150}, false},
        {{-69, 0, -40}, true}, {{0, 0, 50}, false},
    };
    for (const auto& c : cases) {
        GameObject* player = MakePlayer({0, 0, 0});
        IaCarList* pool = MakePool(1);
        CarReposition* zone = MakeZone(pool, c.point, {c.point});
        Step(3);  // find the player, then the first refresh
        EXPECT_EQ(CarAt(pool, c.point), c.used) << c.point.x << ", " << c.point.z;
        // Each case removes its own player, pool, zone and cars, and the step below ends the frame
        // before the next case builds new ones.
        for (auto* o : {player, pool->gameObject(), zone->gameObject()}) engine::Object::Destroy(o);
        for (auto& car : pool->_IaCars) engine::Object::Destroy(car->gameObject());
        Step(1);
    }
}

TEST_F(TrafficPool, OccupiedPointIsLockedAndNotUsed) {
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(2);
    // This car is not in the pool, so finding no pool car at the point proves that nothing was
    // placed beside it. The two pooled cars rule out an empty pool as the reason.
    MakeTrafficCar({3, 0, 150});  // a car already standing there
    CarReposition* zone = MakeZone(pool, {0, 0, 150}, {{0, 0, 150}});
    Step(3);
    EXPECT_TRUE(zone->_SpawnerPointList[0]->SpawnerUsed());
    EXPECT_FALSE(CarAt(pool, {0, 0, 150}));
}

// A used point is locked for 3 s; the next spawn of the zone must be more than 50 m from the last.
TEST_F(TrafficPool, LastSpawnPointKeepsItsNeighboursAndItselfFree) {
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(4);
    // All three points lie inside the window ahead and the pool has a car to spare, so only the
    // lock and the 50 m spacing decide which are used.
    CarReposition* zone = MakeZone(pool, {0, 0, 150}, {{0, 0, 120}, {0, 0, 160}, {0, 0, 240}});
    Step(3);
    EXPECT_TRUE(CarAt(pool, {0, 0, 120}, 3.0f));
    Step(7);  // next refresh: 160 is 40 m from the last spawn, 240 is 120 m away
    EXPECT_TRUE(CarAt(pool, {0, 0, 240}, 3.0f));
    EXPECT_FALSE(CarAt(pool, {0, 0, 160}, 3.0f));
    Step(160);  // still locked 2.8 s after its use
    EXPECT_TRUE(zone->_SpawnerPointList[0]->SpawnerUsed());
}

// The density is asked at every refresh: zones made while the last mission had light traffic use
// every free point once the new mission wants heavy traffic.
TEST_F(TrafficPool, DensityIsReadAtEachRefresh) {
    eDifficult density = eDifficult::easy;
    // The callback holds `density` by reference, so assigning to the variable later changes what
    // the next refresh reads.
    TrafficContext::SetTrafficDensity([&] { return density; });
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(12);
    std::vector<Vector3> points;
    // Twelve points from x = -55 to 55, alternating between 230 m and 130 m ahead, all inside the
    // window. Each gets its own zone, so the 50 m spacing within a zone holds none of them back.
    for (int i = 0; i < 12; ++i) points.push_back({-55.0f + 10.0f * static_cast<float>(i % 12), 0, i % 2 ? 130.0f : 230.0f});
    for (const auto& p : points) MakeZone(pool, p, {p});
    Step(1);  // the zones wake under the old density and find the player
    density = eDifficult::hard;
    Step(2);
    int placed = 0;
    for (const auto& p : points) placed += CarAt(pool, p) ? 1 : 0;
    EXPECT_EQ(placed, 12);
}

TEST_F(TrafficPool, EasyDensityUsesAboutOnePointInFour) {
    TrafficContext::SetTrafficDensity([] { return eDifficult::easy; });
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(40);
    std::vector<Vector3> points;
    // x runs from -65 to 63.7, inside the 70 m limit. Points in the same row are 6.6 m apart, so
    // the 1 m radius used below cannot count one car for two points.
    for (int i = 0; i < 40; ++i) points.push_back({-65.0f + 3.3f * static_cast<float>(i), 0, i % 2 ? 130.0f : 230.0f});
    for (const auto& p : points) MakeZone(pool, p, {p});
    Step(3);
    int placed = 0;
    for (const auto& p : points) placed += CarAt(pool, p, 1.0f) ? 1 : 0;
    // One in four of 40 would be 10; the wide range accepts an uneven share but still fails if no
    // point or every point is used.
    EXPECT_GE(placed, 4);
    EXPECT_LE(placed, 18);
}

TEST_F(TrafficPool, HandsOutFreshCarsFirstThenTheLeastUseful) {
    GameObject* player = MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(4);
    Step(1);
    // Four calls return the four cars in list order. This also uses up the fresh ones, so the
    // calls below have to choose by position.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pool->getIaCar(), pool->_IaCars[static_cast<std::size_t>(i)].Get());
    struct Case {
        const char* what;
        std::vector<Vector3> cars;
        int chosen;
    };
    // The rules rank in this order. In the first case 301 m beats the car 60 m behind; in the
    // second, 51 m behind beats 250 m to the side; in the third, 220 m sideways beats 250 m
    // straight ahead. With none of these, the car at 150 m is simply the farthest.
    const Case cases[] = {
        {"301 m away wins", {{0, 0, 20}, {0, 0, 150}, {301, 0, 0}, {0, 0, -60}}, 2},
        {"51 m behind wins", {{0, 0, 20}, {0, 0, -51}, {250, 0, 0}, {0, 0, 60}}, 1},
        {"widest beyond 200 m", {{0, 0, 250}, {-220, 0, 0}, {150, 0, 0}, {0, 0, 30}}, 1},
        {"else the farthest", {{0, 0, 20}, {0, 0, 150}, {30, 0, 0}, {0, 0, 60}}, 1},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) pool->_IaCars[i]->transform()->SetPosition(c.cars[i]);
        EXPECT_EQ(pool->getIaCar(), pool->_IaCars[static_cast<std::size_t>(c.chosen)].Get()) << c.what;
    }
    (void)player;
}

TEST_F(TrafficPool, EmptyPoolPlacesNothingAndKeepsThePointLocked) {
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(0);
    EXPECT_EQ(pool->getIaCar(), nullptr);
    CarReposition* zone = MakeZone(pool, {0, 0, 150}, {{0, 0, 150}});
    Step(3);
    // The point is locked even though the pool had no car to give.
    EXPECT_TRUE(zone->_SpawnerPointList[0]->SpawnerUsed());
}

TEST_F(TrafficPool, NearAndFarModeEverySeventhFrame) {
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(2);
    Step(1);
    pool->_IaCars[0]->transform()->SetPosition({0, 0, 124});
    pool->_IaCars[1]->transform()->SetPosition({0, 0, 126});
    // The cars stand just either side of 125 m. Seven frames include one update whatever the point
    // in the cycle at which they were moved.
    Step(7);
    EXPECT_FALSE(pool->_IaCars[0]->isFarCar());
    EXPECT_TRUE(pool->_IaCars[1]->isFarCar());
}

TEST_F(TrafficPool, MissionWithoutTrafficHidesAllButTheBillsCarAfterTwoSeconds) {
    TrafficContext::SetMissionHasTraffic([] { return false; });
    MakePlayer({0, 0, 0});
    IaCarList* pool = MakePool(3);
    pool->_IaCars[2]->_isBillsCar = true;
    Step(60);
    EXPECT_TRUE(pool->_IaCars[0]->gameObject()->activeSelf());
    // 125 frames in all, just past the 2 s; the check before it, at 1 s, shows that the cars are
    // not hidden at once.
    Step(65);
    EXPECT_FALSE(pool->_IaCars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pool->_IaCars[1]->gameObject()->activeSelf());
    EXPECT_TRUE(pool->_IaCars[2]->gameObject()->activeSelf());
}

}  // namespace
