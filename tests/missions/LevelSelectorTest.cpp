#include <gtest/gtest.h>

#include <algorithm>

#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Button.h"
#include "missions/ButtonMissionType.h"
#include "missions/GuiLevelSelector.h"
#include "missions/GuiModeInfo.h"
#include "missions/ItemMissionInfo.h"
#include "missions/ModeInfoProgress.h"
#include "platform/AnalyticsUtils.h"
#include "tests/missions/MissionScreensFixture.h"

namespace {

class LevelSelector : public MissionScreensFixture {
protected:
    GuiLevelSelector* OpenSelector() {
        engine::GameObject* screen = Open("GuiLevelSelector");
        return screen ? screen->GetComponent<GuiLevelSelector>() : nullptr;
    }
    static GuiModeInfo* Info() { return engine::GameObject::FindObjectOfType<GuiModeInfo>(); }
    static void Store(eMission mode, int n, eMissionState state, ePrize prize = ePrize::unranked, float time = 0.0f) {
        MissionsData::UpdateMission(mode, n, state, prize, time);
    }
    static void SelectCar(eCar car) { Configuration::Instance().Car.setCar(car); }
    /// The catalogue lists a mission for every mode of the selector (the packaged one has none yet
    /// for some), so the car checks of those modes can be seen.
    void CatalogueOffersEveryMode() {
        for (eMission mode : GuiLevelSelector::missionsNumber)
            if (mode != eMission::Freeride && missions->GetMaxMissionNumber(mode) == 0)
                missions->MissionsSerializedList().emplace_back(mode, 1);
        if (missions->GetMaxMissionNumber(eMission::DragRace) == 0)
            missions->MissionsSerializedList().emplace_back(eMission::DragRace, 1);
    }
};

// A mode whose catalogue holds no mission yet is shown but not offered: its button does not respond,
// asking for it opens nothing, and the next-mode arrow steps over it.
TEST_F(LevelSelector, ModesWithoutMissionsAreNotOffered) {
    // Every mode of the packaged selector has missions now; the races are taken out of this
    // catalogue to stand for a mode whose missions are still to come.
    auto& modes = missions->MissionsSerializedList();
    modes.erase(std::remove_if(modes.begin(), modes.end(), [](const MissionTypeList& m) { return m._type == eMission::Race; }),
                modes.end());
    ASSERT_EQ(missions->GetMaxMissionNumber(eMission::Race), 0);
    GuiLevelSelector* selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    Step();
    for (const auto& button : selector->_levelButtons) {
        const auto* type = button->GetComponent<ButtonMissionType>();
        ASSERT_NE(type, nullptr);
        const bool playable = type->missionType == eMission::Freeride || missions->GetMaxMissionNumber(type->missionType) > 0;
        EXPECT_EQ(button->GetComponent<engine::Button>()->interactable, playable) << button->name();
    }
    selector->ShowInfo(static_cast<int>(eMission::Race));
    Step();
    EXPECT_EQ(Info(), nullptr);
    EXPECT_FALSE(selector->IsPopUpOpen());
    // Checkpoint -> (Race has none) -> free ride.
    selector->ShowInfo(static_cast<int>(eMission::Checkpoint));
    Step();
    selector->ChangeInfo();
    EXPECT_EQ(selector->CurrentMission(), eMission::Freeride);
    // Closing the popup gives the playable modes their buttons back, and only those.
    selector->ClosePopUp(nullptr);
    for (const auto& button : selector->_levelButtons) {
        const auto* type = button->GetComponent<ButtonMissionType>();
        EXPECT_EQ(button->GetComponent<engine::Button>()->interactable, GuiLevelSelector::ModePlayable(type->missionType))
            << button->name();
    }
}

// Each row shows its mission's state: medal and best time when completed, the reward when open or
// blocked, and a blocked row cannot be pressed.
TEST_F(LevelSelector, MissionRowsShowStateMedalAndBestTime) {
    Store(eMission::Arrive, 0, eMissionState::completed, ePrize::gold, 65.25f);
    Store(eMission::Arrive, 1, eMissionState::completed, ePrize::bronze, 30.0f);
    Store(eMission::Arrive, 2, eMissionState::available);
    GuiLevelSelector* selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    selector->ShowInfo(static_cast<int>(eMission::Arrive));
    Step();
    ASSERT_NE(Info(), nullptr);
    ModeInfoProgress* list = engine::GameObject::FindObjectOfType<ModeInfoProgress>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Rows().size(), 10u);

    struct Row {
        int n;
        const char* position;
        bool blocked;
        bool highlighted;
    };
    const int reward2 = missions->GetMissionsFromType(eMission::Arrive)->Reward(2);
    const int reward5 = missions->GetMissionsFromType(eMission::Arrive)->Reward(5);
    const std::vector<Row> rows{{0, "01:05:25", false, false},
                                {1, "00:30:00", false, false},
                                {2, nullptr, false, true},
                                {5, nullptr, true, false}};
    for (const Row& r : rows) {
        ItemMissionInfo* row = list->Rows()[static_cast<std::size_t>(r.n)].Get();
        const std::string expected = r.position ? r.position : std::to_string(r.n == 2 ? reward2 : reward5);
        EXPECT_EQ(row->PositionText()->text, expected) << "row " << r.n;
        EXPECT_EQ(row->Title()->text, "LVL " + std::to_string(r.n + 1)) << "row " << r.n;
        EXPECT_EQ(row->BlockedImage()->activeSelf(), r.blocked) << "row " << r.n;
        EXPECT_EQ(row->GetComponent<engine::Button>()->interactable, !r.blocked) << "row " << r.n;
        EXPECT_EQ(row->GlowImage()->activeSelf(), r.highlighted) << "row " << r.n;
    }
    EXPECT_EQ(list->LevelsCompleted(), 2);
    EXPECT_EQ(list->GoldTrophies(), 1);
    EXPECT_EQ(TextAt(Info()->gameObject(), "Panel/Progress/LevelsCompleted"), "<color=#F5C302> LVL 2</color>/10");
    EXPECT_EQ(TextAt(Info()->gameObject(), "Panel/Progress/Percent"), "20%");
    // Opening the list selects the mode's available mission.
    EXPECT_EQ(missions->MissionInfo.MissionType, eMission::Arrive);
    EXPECT_EQ(missions->MissionInfo.Number, 2);
    EXPECT_TRUE(Shown(selector->gameObject(), "Bottom/BtnPlayOn"));
}

// Completion fills the four bars a quarter each.
TEST_F(LevelSelector, CompletionFillsTheBarsByQuarters) {
    struct Case {
        int completed;
        std::vector<float> bars;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 0, 0, 0}}, {6, {1, 1, 0.4f, 0}}, {10, {1, 1, 1, 1}}}) {
        MissionsData::Unload();
        missions->LoadStates();
        for (int n = 0; n < c.completed; ++n) Store(eMission::Checkpoint, n, eMissionState::completed, ePrize::silver, 20);
        GuiLevelSelector* selector = OpenSelector();
        selector->ShowInfo(static_cast<int>(eMission::Checkpoint));
        Step();
        ModeInfoProgress* list = engine::GameObject::FindObjectOfType<ModeInfoProgress>();
        ASSERT_NE(list, nullptr);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(list->_imageArray[i]->fillAmount, c.bars[i], 1e-4f) << c.completed << " completed, bar " << i;
        GuiManager::Instance()->DestroyAllGui();
        Step();
    }
}

// A level added after the player finished the others opens and is stored open.
TEST_F(LevelSelector, LevelAfterACompletedOneOpensAndIsStored) {
    for (int n = 0; n < 5; ++n) Store(eMission::Arrive, n, eMissionState::completed, ePrize::gold, 40);
    Store(eMission::Arrive, 5, eMissionState::bloqued);
    OpenSelector()->ShowInfo(static_cast<int>(eMission::Arrive));
    Step();
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 5)->State, eMissionState::available);
    EXPECT_EQ(MissionsData::GetStateMission(eMission::Arrive, 6)->State, eMissionState::bloqued);
    EXPECT_EQ(missions->MissionInfo.Number, 5);
}

// Pressing a row records it as the run's mission; play loads the in-game scene once, however often
// it is pressed.
TEST_F(LevelSelector, SelectionWritesTheRecordAndPlayLoadsOnce) {
    Store(eMission::Arrive, 0, eMissionState::completed, ePrize::gold, 40);
    Store(eMission::Arrive, 1, eMissionState::available);
    GuiLevelSelector* selector = OpenSelector();
    Press(selector->gameObject(), "Modes/BtnArrive");
    ASSERT_NE(Info(), nullptr);
    EXPECT_EQ(missions->MissionInfo.Number, 1);
    ModeInfoProgress* list = engine::GameObject::FindObjectOfType<ModeInfoProgress>();
    Press(list->Rows()[0]->gameObject(), "");
    EXPECT_EQ(missions->MissionInfo.MissionType, eMission::Arrive);
    EXPECT_EQ(missions->MissionInfo.Number, 0);
    EXPECT_TRUE(list->Rows()[0]->GlowImage()->activeSelf());
    EXPECT_FALSE(list->Rows()[1]->GlowImage()->activeSelf());
    EXPECT_EQ(AnalyticsUtils::modeSelected, "arrive");

    missions->AccesFromFreeride = true;
    selector->Play();
    selector->Play();
    EXPECT_EQ(loads, std::vector<eScene>{eScene::SceneInGame});
    EXPECT_TRUE(Configuration::Instance().ShowSelectMode);
    EXPECT_FALSE(missions->AccesFromFreeride);
}

// A mode the car cannot play shows the popup that offers the right car and never writes a selection.
TEST_F(LevelSelector, CarChecksRefuseModesTheCarCannotPlay) {
    struct Case {
        eCar car;
        eMission mode;
        const char* popup;  // null: the mode's information opens
    };
    const std::vector<Case> cases{{eCar::carGolf, eMission::Truck, "SelectTruckPopUp"},
                                  {eCar::carMercedesTruck, eMission::Arrive, "SelectCarPopUp"},
                                  {eCar::carTeslaRoadster, eMission::DragRace, "SelectNoElectricCar"},
                                  {eCar::carMercedesTruck, eMission::Freeride, nullptr},
                                  {eCar::carTeslaRoadster, eMission::Arrive, nullptr}};
    CatalogueOffersEveryMode();
    for (const Case& c : cases) {
        SelectCar(c.car);
        missions->MissionInfo = {eMission::Checkpoint, 7};
        GuiLevelSelector* selector = OpenSelector();
        selector->ShowInfo(static_cast<int>(c.mode));
        Step();
        const std::string where = std::string(eCarName(c.car)) + " / mode " + std::to_string(static_cast<int>(c.mode));
        for (const char* popup : {"SelectTruckPopUp", "SelectCarPopUp", "SelectNoElectricCar"})
            EXPECT_EQ(Shown(selector->gameObject(), popup), c.popup && std::string(c.popup) == popup) << where << popup;
        EXPECT_EQ(Info() != nullptr, c.popup == nullptr) << where;
        if (c.popup) {
            selector->SelectLevel(static_cast<int>(c.mode), 0);
            EXPECT_EQ(missions->MissionInfo.MissionType, eMission::Checkpoint) << where;
            EXPECT_FALSE(Shown(selector->gameObject(), "Bottom/BtnPlayOn")) << where;
        }
        GuiManager::Instance()->DestroyAllGui();
        Step();
    }
}

// The popup's switch button stores the offered car and returns to the menu; the back key closes the
// popup first and leaves the scene only when nothing is open.
TEST_F(LevelSelector, CarPopupSwitchesCarAndBackKeyWalksThePopups) {
    CatalogueOffersEveryMode();
    SelectCar(eCar::carMercedesTruck);
    GuiLevelSelector* selector = OpenSelector();
    selector->ShowInfo(static_cast<int>(eMission::Park));
    Step();
    ASSERT_TRUE(Shown(selector->gameObject(), "SelectCarPopUp"));
    selector->ClosePopUp();
    EXPECT_FALSE(Shown(selector->gameObject(), "SelectCarPopUp"));
    EXPECT_FALSE(selector->IsPopUpOpen());
    EXPECT_TRUE(loads.empty());

    selector->ShowInfo(static_cast<int>(eMission::Park));
    Press(selector->gameObject(), "SelectCarPopUp/Panel/BtnSwitch");
    EXPECT_EQ(Configuration::Instance().Car.getCar(), eCar::carGolf);
    EXPECT_EQ(loads, std::vector<eScene>{eScene::SceneMenu});
}

// The next-mode arrow walks the list and comes round from the last mode to the first; a truck
// reaching a mode it cannot play gets the popup's car offer.
TEST_F(LevelSelector, NextModeArrowComesRound) {
    CatalogueOffersEveryMode();
    SelectCar(eCar::carMercedesTruck);
    GuiLevelSelector* selector = OpenSelector();
    selector->ShowInfo(static_cast<int>(eMission::Freeride));
    Step();
    Press(Info()->gameObject(), "Panel/BtnNext");
    EXPECT_EQ(selector->CurrentMission(), eMission::Park);
    ASSERT_NE(Info(), nullptr);
    EXPECT_TRUE(Shown(Info()->gameObject(), "Panel/PopUpSelectCar"));

    selector->ShowInfo(static_cast<int>(eMission::Race));
    selector->ChangeInfo();
    EXPECT_EQ(selector->CurrentMission(), eMission::Freeride);
}

// The free-ride page shows the time driven and each event mission's plays and coins.
TEST_F(LevelSelector, FreeRidePageShowsTheEventStatistics) {
    engine::PlayerPrefs::SetInt("driftMissionPlayingKey", 4);
    engine::PlayerPrefs::SetFloat("billMissionRewardKey", 2500.0f);
    Configuration::Instance().SetFreeRideTimeToRate(3725.0f);
    GuiLevelSelector* selector = OpenSelector();
    selector->ShowInfo(static_cast<int>(eMission::Freeride));
    Step();
    ASSERT_NE(Info(), nullptr);
    EXPECT_EQ(TextAt(Info()->gameObject(), "Panel/FreeRide/TimePlayed"), "01:02:05");
    engine::GameObject* rows = Child(Info()->gameObject(), "Panel/FreeRide/Rows");
    ASSERT_EQ(rows->transform()->childCount(), 3);
    EXPECT_EQ(TextAt(rows->transform()->GetChild(1)->gameObject(), "Played"), "4");
    EXPECT_EQ(TextAt(rows->transform()->GetChild(0)->gameObject(), "Reward"), "<sprite=0>2,500");
    EXPECT_EQ(missions->MissionInfo.MissionType, eMission::Freeride);
}

// During the first-run tutorial the selector preselects the first arrive mission and leaves the
// mode buttons to the tutorial.
TEST_F(LevelSelector, TutorialPreselectsTheFirstArriveMission) {
    Configuration::Instance().SetTutorialState(eTutorialState::goselectmission);
    missions->MissionInfo = {eMission::Checkpoint, 3};
    GuiLevelSelector* selector = OpenSelector();
    EXPECT_EQ(missions->MissionInfo.MissionType, eMission::Arrive);
    EXPECT_EQ(missions->MissionInfo.Number, 0);
    EXPECT_FALSE(Child(selector->gameObject(), "Modes/BtnPark")->GetComponent<engine::Button>()->interactable);
}

}  // namespace
