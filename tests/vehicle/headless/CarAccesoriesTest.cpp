/*
 * Spawns cars, applies paints, parts and wheels by key, and reads the outcome from the scene
 * itself: the shared material of the body renderer and the active flag of the part objects.
 * Catalogue supplies the component under test from a real spawned car. Some tests then rewrite its
 * public lists (_paints, _spoilers, _wheels) to reach cases the spawned car does not offer. Keys
 * are not list positions: the spoilers at positions 0 and 1 have keys 1 and 2.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/vehicle/headless/CarWorld.h"
#include "vehicle/CarAccesories.h"

namespace {

using vehicletest::CarWorld;

class CarAccesoriesTest : public CarWorld {
protected:
    // Gives null when the spawn fails, so callers assert on the result before using it. The
    // position matters once two cars share the world.
    CarAccesories* Catalogue(const engine::Vector3& at = {0, 1.0f, 0}) {
        CarController* car = SpawnCar("carGolf", at);
        return car ? car->GetComponent<CarAccesories>() : nullptr;
    }
    static glm::vec4 BodyColour(CarAccesories* a) { return a->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color; }
    static bool Shown(const engine::Ref<engine::GameObject>& part) { return part->activeSelf(); }
};

TEST_F(CarAccesoriesTest, PaintByKeyFallsBackToTheFirstAndCoversTheWholeBody) {
    CarAccesories* a = Catalogue();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CarType(), eCar::carGolf);
    ASSERT_GE(a->Paints().size(), 3u);
    // Pairs a requested key with the position of the paint expected in Paints(). Keys 999 and -1
    // match nothing and must land on position 0 rather than leave the previous paint, which at
    // that point is the one at position 1.
    const struct { int key; std::size_t paint; } cases[] = {{2, 2}, {1, 1}, {999, 0}, {-1, 0}};
    for (const auto& c : cases) {
        a->SetPaint(c.key);
        const engine::Color want = a->Paints()[c.paint]._color;
        EXPECT_EQ(BodyColour(a), glm::vec4(want.r, want.g, want.b, want.a)) << c.key;
        EXPECT_EQ(a->MaterialColor().r, want.r) << c.key;
        // Compares material pointers, not colours: two separate materials of equal colour would
        // fail.
        EXPECT_EQ(a->_renderer2->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  a->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial())
            << "the cabin shares the body's paint";
    }
}

TEST_F(CarAccesoriesTest, PartsShowExactlyTheChosenKey) {
    CarAccesories* a = Catalogue();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Spoilers().size(), 2u);
    a->SetSpoiler(2);
    EXPECT_FALSE(Shown(a->Spoilers()[0]._accesory));
    EXPECT_TRUE(Shown(a->Spoilers()[1]._accesory));
    a->SetSpoiler(0);  // the keys are 1 and 2: no spoiler
    EXPECT_FALSE(Shown(a->Spoilers()[0]._accesory) || Shown(a->Spoilers()[1]._accesory));
    a->SetExhaust(1);
    for (const CarAccesory& e : a->Exhausts()) EXPECT_EQ(Shown(e._accesory), e.key == 1) << e.key;
    ASSERT_TRUE(a->DetailedWheels());
    a->SetWheel(2);
    // Each wheel set holds four rims, and they switch together: after SetWheel(2) the four rims of
    // key 2 are active and those of the other sets are not.
    for (const CarWheelObject& w : a->WheelsGO()) {
        ASSERT_EQ(w._listWheels.wheelsArray.size(), 4u);
        for (const auto& rim : w._listWheels.wheelsArray) EXPECT_EQ(rim->activeSelf(), w.key == 2) << w.key;
    }
}

TEST_F(CarAccesoriesTest, PricesByKindAndKey) {
    CarAccesories* a = Catalogue();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->getStorePrice(eAccesory::paint, 1).has_value());
    EXPECT_TRUE(a->getStorePrice(eAccesory::spoiler, 2).has_value());
    EXPECT_TRUE(a->getStorePrice(eAccesory::wheel, 3).has_value());
    EXPECT_FALSE(a->getStorePrice(eAccesory::spoiler, 0).has_value());
    EXPECT_FALSE(a->getStorePrice(eAccesory::upgradeKit, 0).has_value());
    // Key 1 names a spoiler on this car, so only the emptied list can make the price absent.
    a->_spoilers.clear();
    EXPECT_FALSE(a->getStorePrice(eAccesory::spoiler, 1).has_value()) << "a car without spoilers";
}

TEST_F(CarAccesoriesTest, WheelSkinsWithoutAMatchKeepTheTexture) {
    CarAccesories* a = Catalogue();
    ASSERT_NE(a, nullptr);
    a->_detailedWheels = false;
    a->_wheelRenderer = a->_renderer;  // any renderer serves as the wheel material's owner
    CarWheelSkin skin;
    skin.key = 5;
    a->_wheels = {skin};
    auto before = a->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // With detailed wheels off and a single skin of key 5, key 4 finds no match, and the renderer
    // must keep the very same material object.
    a->SetWheel(4);
    EXPECT_EQ(a->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial(), before);
}

TEST_F(CarAccesoriesTest, OpponentTexturePaintStaysOnItsOwnCar) {
    CarAccesories* player = Catalogue({0, 1.0f, 0});
    CarAccesories* opponent = Catalogue({10, 1.0f, 0});
    ASSERT_TRUE(player && opponent);
    player->SetPaint(1);
    const auto playerMaterial = player->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    const glm::vec4 playerColour = playerMaterial->color;
    CarPaint texture;
    texture.key = 77;
    texture._isTexturePaint = true;
    texture._color = {0.1f, 0.9f, 0.1f, 1.0f};
    opponent->_paints.push_back(texture);
    opponent->setIaCarPaint(77, false);
    EXPECT_NE(opponent->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial(), playerMaterial);
    EXPECT_EQ(player->_renderer->GetComponent<engine::MeshRenderer>()->sharedMaterial(), playerMaterial);
    // The pointer check above would still pass if the shared material had been recoloured in
    // place, so the colour copied before the opponent was painted is compared too.
    EXPECT_EQ(playerMaterial->color, playerColour);
    EXPECT_FLOAT_EQ(opponent->MaterialColor().g, 0.9f);
}

}  // namespace
