// The speed cameras over the packaged popup: a pass above 200 km/h pays once, the popup shows the
// speed (and the reward of a paying pass) and closes after its time or behind another screen, and
// the holder gives the minimap the live cameras only.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "city/TrafficContext.h"
#include "core/GameMessenger.h"
#include "engine/core/LifetimeToken.h"
#include "garage/Currency.h"
#include "garage/MyStore.h"
#include "garage/StoragePrefs.h"
#include "garage/StoreInventorySerializer.h"
#include "missions/GuiSpeedRadar.h"
#include "missions/RadarController.h"
#include "missions/SpeedRadarController.h"
#include "tests/missions/MissionScreensFixture.h"

namespace {

// Each test drives real cameras against a map that stands in for the saved camera states, then
// reads the results from the store balance, the sum of radar messages and the popup found in the
// world.
class SpeedRadar : public MissionScreensFixture {
public:
    // Sums the values the messages carry instead of counting messages, so an expected difference
    // of 1 also checks the value sent.
    void OnRadar(int value) { radarEvents += value; }
    const engine::LifetimeToken& lifetime() const { return _lifetime; }

protected:
    SpeedRadar() {
        GuiManager::Services() = {};
        PrefabsList::Instance()->Gui.push_back({"ui/GuiNewSpeedRadar.json"});
        // An id missing from the map is inserted as false and so reads as spent. Tests must
        // therefore set live[id] to true before building a camera that should work.
        TrafficContext::SetRadarStore([this](int id) { return live[id]; }, [this](int id, bool on) { live[id] = on; });
        auto* storeObject = engine::GameObject::Create("Store");
        storeObject->AddComponent<KvLib::Store::StoragePrefs>();
        storeObject->AddComponent<KvLib::Store::StoreInventorySerializer>();
        store = storeObject->AddComponent<MyStore>();
        GameMessenger::AddListener(GameMessageType::radar, this, &SpeedRadar::OnRadar);
        holder = Make<SpeedRadarController>("SpeedRadars");
        Step();
        store->FindCurrency(eCurrency::coin1)->stock(1000.0f);
    }
    // The store lambdas and the listener both point at this fixture, so they are removed here,
    // while the map and the counter still exist.
    ~SpeedRadar() override {
        GameMessenger::RemoveListener(GameMessageType::radar, this, &SpeedRadar::OnRadar);
        TrafficContext::Reset();
    }

    /// A camera under the holder, live or spent as stored, enabled as the city does.
    RadarController* Camera(int id, int reward, engine::Vector3 at) {
        auto* object = engine::GameObject::Create("Radar" + std::to_string(id), holder->transform());
        // Kept inactive until the id, reward and lights are set, because activation is when the
        // camera takes up its stored state. Enabled earlier, it would look up the wrong id and
        // have no lights to switch.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* camera = object->AddComponent<RadarController>();
        camera->_id = id;
        camera->_reward = reward;
        camera->_lights = engine::GameObject::Create("Lights", object->transform());
        object->SetActive(true);
        return camera;
    }
    // Tests compare differences of this balance, so the starting amount doesn't matter.
    float Silver() const { return store->FindCurrency(eCurrency::coin1)->stock(); }
    static GuiSpeedRadar* Popup() { return engine::GameObject::FindObjectOfType<GuiSpeedRadar>(); }

    std::map<int, bool> live;
    MyStore* store = nullptr;
    SpeedRadarController* holder = nullptr;
    int radarEvents = 0;
    engine::LifetimeToken _lifetime;
};

TEST_F(SpeedRadar, PaysOnceAboveTwoHundredAndAlwaysShowsThePopup) {
    struct Case {
        float kmh;
        bool pays;
        const char* shown;
    };
    // The limit is strict and applies to the unrounded speed, while the popup cuts off the
    // fraction: 200.0 and 200.5 both show "200", but only the second pays.
    const Case cases[] = {{0.0f, false, "0"}, {199.9f, false, "199"}, {200.0f, false, "200"}, {200.5f, true, "200"}, {331.0f, true, "331"}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        live[id] = true;
        RadarController* camera = Camera(id, 250, {10.0f * id, 0.0f, 5.0f});
        ASSERT_TRUE(camera->isActive());
        const float before = Silver();
        const int eventsBefore = radarEvents;
        camera->Pass(c.kmh);
        Step();
        GuiSpeedRadar* popup = Popup();
        ASSERT_NE(popup, nullptr) << "every pass of a live camera opens the popup";
        EXPECT_EQ(popup->_velocity->text, c.shown);
        EXPECT_EQ(popup->_kmText->text, "km/h");
        EXPECT_EQ(popup->_textReward->gameObject()->activeSelf(), c.pays);
        if (c.pays) {
            EXPECT_EQ(popup->_textReward->text, "+250");
        }
        EXPECT_EQ(Silver() - before, c.pays ? 250.0f : 0.0f);
        EXPECT_EQ(radarEvents - eventsBefore, c.pays ? 1 : 0);
        // A paying pass flips the stored state, the camera and its lights together; a slower pass
        // leaves all three live.
        EXPECT_EQ(live[id], !c.pays) << "spent is stored";
        EXPECT_EQ(camera->isActive(), !c.pays);
        EXPECT_EQ(camera->_lights->activeSelf(), !c.pays);

        // Closed by the time, then a second fast pass: a spent camera pays nothing and opens nothing.
        Step(200);
        EXPECT_EQ(Popup(), nullptr) << "closed after its three seconds";
        const float afterFirst = Silver();
        camera->Pass(350.0f);
        Step();
        // A camera left live by a slow first pass pays now. After 199.9 the first pass adds 0 and
        // this one 250; after 331 it is the other way round. Either way the case ends with exactly
        // one event.
        EXPECT_EQ(Silver() - afterFirst, c.pays ? 0.0f : 250.0f);
        EXPECT_EQ(radarEvents - eventsBefore, 1);
        if (c.pays) {
            EXPECT_EQ(Popup(), nullptr);
        }
        // Lets a popup opened by the second pass run out, so the next case finds only its own.
        Step(200);
        ++id;
    }
}

TEST_F(SpeedRadar, AStoredSpentCameraStaysSpentAndTheMinimapSeesOnlyLiveOnes) {
    live[0] = true;
    live[1] = false;
    live[2] = true;
    RadarController* first = Camera(0, 100, {1.0f, 0.0f, 2.0f});
    RadarController* spent = Camera(1, 100, {3.0f, 0.0f, 4.0f});
    Camera(2, 100, {5.0f, 0.0f, 6.0f});
    EXPECT_FALSE(spent->isActive());
    spent->Pass(300.0f);
    Step();
    EXPECT_EQ(Popup(), nullptr);
    const IMinimapSpeedCameras& minimap = *holder;
    ASSERT_EQ(minimap.ActiveCameraPositions().size(), 2u);
    // No frame runs between this pass and the query, so the list must drop the camera at once.
    // Cameras 0 and 2 were live, which leaves only camera 2 at (5, 0, 6).
    first->Pass(300.0f);
    const auto places = minimap.ActiveCameraPositions();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0], engine::Vector3(5.0f, 0.0f, 6.0f));
    // Spent cameras stay registered with the holder; only the minimap's view filters them out.
    EXPECT_EQ(holder->getRadares().size(), 3u);
}

TEST_F(SpeedRadar, ThePopupClosesAsSoonAsAnotherScreenIsInFront) {
    live[4] = true;
    // 120 km/h pays nothing, but any pass of a live camera is enough to open the popup.
    Camera(4, 100, {0.0f, 0.0f, 0.0f})->Pass(120.0f);
    Step();
    ASSERT_NE(Popup(), nullptr);
    Open("GuiPauseNew");
    // One frame is run here, not the 200 that let the popup's own time run out.
    Step();
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
