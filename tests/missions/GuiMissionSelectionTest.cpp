// The 3D mission menu on its packaged template: the button order dealt once per installation, taps
// against drags and the entry guard, the mission strip and where it scrolls, and play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "core/MissionsData.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "missions/ButtonMission.h"
#include "missions/ButtonMove.h"
#include "missions/GuiMissionSelection.h"
#include "tests/missions/MissionScreensFixture.h"

namespace {

using engine::GameObject;

// Plays the menu with injected touches. A gesture is queued, handed over when the input system
// pumps its events during the next step, and then judged by the menu as a real finger would be.
class GuiMissionSelectionTest : public MissionScreensFixture {
protected:
    GuiMissionSelectionTest() {
        auto* input = world->GetSystem<engine::InputModule>();
        input->SetEventPump([this] {
            std::vector<std::function<void()>> due;
            // The queue is swapped out before it runs, so each injection is delivered once and
            // anything queued meanwhile waits for the next pump.
            due.swap(_pending);
            for (auto& inject : due) inject();
        });
        _input = &input->GetInput();
    }

    GuiMissionSelection* OpenMenu() {
        GameObject* screen = GuiManager::Instance()->AddGui("GuiMissionSelection");
        // A failed expectation does not leave the function, so the return below still has to
        // handle a null screen.
        EXPECT_NE(screen, nullptr);
        Step();
        return screen ? screen->GetComponent<GuiMissionSelection>() : nullptr;
    }
    void Close(GuiMissionSelection* menu) {
        GuiManager::Instance()->DestroyGui(menu->gameObject());
        Step();
    }
    /// Where `object` is on the screen.
    static glm::vec2 At(const GameObject* object) {
        // The result holds only for the current frame: a button on a scrolling strip has another
        // screen position a step later.
        const engine::Vector3 p = GuiManager::Instance()->GuiCamera()->WorldToScreenPoint(object->transform()->position());
        return {p.x, p.y};
    }
    // Down, Move and Up use the same finger id and take one step each, so the menu sees them as
    // successive frames of one gesture.
    void Down(glm::vec2 p) { Frame([this, p] { _input->InjectTouchDown(1, p); }); }
    void Move(glm::vec2 p) { Frame([this, p] { _input->InjectTouchMove(1, p); }); }
    void Up(glm::vec2 p) { Frame([this, p] { _input->InjectTouchUp(1, p); }); }
    void Tap(const GameObject* object) {
        Down(At(object));
        // The position is worked out again after the Down frame, so the release still lands on a
        // button that moved in between.
        Up(At(object));
    }
    void Frame(std::function<void()> inject) {
        // The injection runs later, inside the Step below, which is why the callers capture the
        // point by value.
        _pending.push_back(std::move(inject));
        Step();
    }
    /// Past the entry guard.
    void Settle() { Step(static_cast<int>(GuiMissionSelection::kEntryGuard * 60.0f) + 6); }
    /// The menu open on the parking mode of a player who won its first two missions (silver, in
    /// 65.25 s) and may play the third.
    GuiMissionSelection* OpenParking() {
        // Progress is stored before the menu opens, so the strip is built with missions 0 and 1
        // won and mission 2 open. The tap on the mode then has to wait for Settle, or the entry
        // guard would swallow it.
        for (int n = 0; n < 2; ++n) MissionsData::UpdateMission(eMission::Park, n, eMissionState::completed, ePrize::silver, 65.25f);
        MissionsData::UpdateMission(eMission::Park, 2, eMissionState::available, ePrize::unranked, 0.0f);
        GuiMissionSelection* menu = OpenMenu();
        Settle();
        Tap(menu->ModeButton(eMission::Park)->gameObject());
        return menu;
    }

    std::vector<std::function<void()>> _pending;
    engine::Input* _input = nullptr;
};

TEST(GuiMissionSelectionScroll, TheStripScrollsToShowTheTarget) {
    struct Case {
        int target;
        float right;
        float goal;
    };
    // Ten missions, the last available ninth: r = 6.8, a = 9.87, r - a < 4.72.
    for (const Case& c : {Case{9, 6.8f, 7.51f}, Case{0, 6.8f, -0.75f}, Case{1, 10.0f, 0.43f}, Case{2, 6.08f, -0.75f}}) {
        SCOPED_TRACE(c.target);
        EXPECT_NEAR(GuiMissionSelection::ScrollGoalY(c.target, c.right), c.goal, 1e-3f);
    }
}

TEST_F(GuiMissionSelectionTest, TheButtonOrderIsDealtOnceAndKept) {
    // A fixed seed makes the deal repeatable; the second opening uses another seed, so a new deal
    // would be likely to show as a different order.
    engine::Random::Global().InitState(7);
    GuiMissionSelection* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HaveSetRandomOrder", 0), 1);
    std::set<int> slots;
    std::vector<float> first;
    for (const auto& entry : menu->_btnModes) {
        ButtonMove* button = entry._object.Get();
        ASSERT_NE(button, nullptr);
        // The fallback of -1 is no valid slot, so a button whose key was never stored fails the
        // comparison of the set below.
        const int slot = engine::PlayerPrefs::GetInt(GuiMissionSelection::MenuPositionKey(*button->gameObject()), -1);
        slots.insert(slot);
        EXPECT_NEAR(button->transform()->localPosition().y, menu->SlotY(slot), 1e-4f) << button->gameObject()->name();
        first.push_back(button->transform()->localPosition().y);
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6})) << "every button has a slot of its own";
    EXPECT_TRUE(Shown(menu->gameObject(), "Popups/SelectMode")) << "the first opening asks for a mode";
    Close(menu);

    // Another opening, another random state: the stored order holds.
    engine::Random::Global().InitState(99);
    menu = OpenMenu();
    std::vector<float> again;
    for (const auto& entry : menu->_btnModes) again.push_back(entry._object->transform()->localPosition().y);
    // Heights are compared entry by entry, so this relies on _btnModes listing the buttons in the
    // same sequence at both openings.
    EXPECT_EQ(again, first);
}

TEST_F(GuiMissionSelectionTest, TapsCountOnlyAfterTheEntryGuard) {
    GuiMissionSelection* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ButtonMove* arrive = menu->ModeButton(eMission::Arrive);
    ASSERT_NE(arrive, nullptr);
    Tap(arrive->gameObject());
    EXPECT_TRUE(menu->InAnimationTime());
    EXPECT_TRUE(menu->MissionButtons().empty()) << "a tap in the first 1.5 s does nothing";
    // With a guard of 1.5 s this is 1.5 * 60 + 6 = 96 steps, a few frames beyond its end.
    Settle();
    EXPECT_FALSE(menu->InAnimationTime());
    Tap(arrive->gameObject());
    EXPECT_EQ(menu->MissionType(), eMission::Arrive);
    EXPECT_TRUE(arrive->IsSelected());
    EXPECT_NEAR(arrive->transform()->localPosition().x, menu->_rightPos, 1e-4f);
    EXPECT_FALSE(menu->MissionButtons().empty());
}

TEST_F(GuiMissionSelectionTest, TheStripHoldsTheModesMissionsWithTheOpenOneSelected) {
    GuiMissionSelection* menu = OpenParking();
    const std::vector<ButtonMission*> buttons = menu->MissionButtons();
    ASSERT_EQ(static_cast<int>(buttons.size()), missions->GetMaxMissionNumber(eMission::Park));
    for (std::size_t n = 0; n < buttons.size(); ++n) {
        SCOPED_TRACE(n);
        const engine::Vector3 at = buttons[n]->transform()->localPosition();
        EXPECT_NEAR(at.x, GuiMissionSelection::kStripX, 1e-4f);
        EXPECT_NEAR(at.y, GuiMissionSelection::kStripFirstY - GuiMissionSelection::kStripStep * static_cast<float>(n), 1e-4f);
        EXPECT_EQ(buttons[n]->Number(), static_cast<int>(n));
    }
    EXPECT_EQ(buttons[0]->State(), eMissionState::completed);
    // The stored 65.25 s reads as minutes, seconds and hundredths: 1 minute, 5 seconds, 25
    // hundredths.
    EXPECT_EQ(buttons[0]->_bestTime->text(), "01:05:25");
    EXPECT_TRUE(buttons[0]->_silver->activeSelf());
    EXPECT_EQ(buttons[2]->State(), eMissionState::available);
    // Nothing on the strip has been tapped yet: opening the mode itself selects the available
    // mission and writes it to MissionInfo.
    EXPECT_EQ(menu->SelectedMission(), buttons[2]);
    EXPECT_EQ(missions->MissionInfo.MissionType, eMission::Park);
    EXPECT_EQ(missions->MissionInfo.Number, 2);
    // The catalogue decides how many missions the mode has, so a fourth one is checked only if it
    // exists. No progress was stored for it, hence the locked state.
    if (buttons.size() > 3) {
        EXPECT_EQ(buttons[3]->State(), eMissionState::bloqued);
    }
    EXPECT_TRUE(menu->CanGoIngame());

    // Play: the exit clip and the fade, then the in-game scene.
    Tap(Child(menu->gameObject(), "Right/BtnPlay"));
    // Leaving is set by the tap at once, while the scene load is only expected after the 40 steps
    // that follow.
    EXPECT_TRUE(menu->Leaving());
    Step(40);
    EXPECT_EQ(loads, std::vector<eScene>{eScene::SceneInGame});
}

TEST_F(GuiMissionSelectionTest, AFingerThatSlidesTooFarIsNoTap) {
    GuiMissionSelection* menu = OpenParking();
    // The gesture below reuses one sampled position, so a strip still moving would carry the
    // button away from under the finger.
    Step(90);  // the strip has scrolled to its target
    struct Case {
        float slide;
        bool selects;
    };
    // The rejected slide comes first because the accepted one selects the first mission, and each
    // case must start with another mission selected.
    for (const Case& c : {Case{30.0f, false}, Case{20.0f, true}}) {
        SCOPED_TRACE(c.slide);
        ButtonMission* first = menu->MissionButtons().front();
        ASSERT_NE(menu->SelectedMission(), first);
        // Sideways, so the strip itself does not follow; then back to where it went down.
        const glm::vec2 at = At(first->gameObject());
        Down(at);
        Move(at + glm::vec2(c.slide, 0.0f));
        // The finger returns to its starting point, so comparing only press and release would
        // accept both cases. The slide of 30 must be remembered from the middle of the gesture,
        // while 20 is still within the limit.
        Move(at);
        Up(at);
        EXPECT_EQ(menu->SelectedMission() == first, c.selects);
        if (!c.selects) continue;
        EXPECT_EQ(missions->MissionInfo.Number, 0);
    }
}

TEST_F(GuiMissionSelectionTest, ACarThatCannotPlayTheModeGetsItsPopupInsteadOfTheStrip) {
    struct Case {
        eMission mode;
        bool truck;
        const char* popup;
        const char* button;
    };
    for (const Case& c : {Case{eMission::Truck, false, "Popups/GetTruck", "Popups/GetTruck/BtnGetTruck"},
                          Case{eMission::Park, true, "Popups/GetCar", "Popups/GetCar/BtnGetCar"}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The source captures the loop's case by reference, so it is replaced for each case and
        // cleared after the loop, before that data goes out of scope for good.
        MissionScriptable::SetSelectedCarSource([&] { return MissionScriptable::SelectedCar{c.truck, false}; });
        // The check at the end compares the whole list with a single scene, so loads from the case
        // before must be gone.
        loads.clear();
        GuiMissionSelection* menu = OpenMenu();
        Settle();
        Tap(menu->ModeButton(c.mode)->gameObject());
        EXPECT_TRUE(Shown(menu->gameObject(), c.popup));
        EXPECT_TRUE(menu->MissionButtons().empty());
        EXPECT_FALSE(menu->CanGoIngame());
        // This tap must leave the menu open, because the popup's button is tapped next on the same
        // screen.
        Tap(Child(menu->gameObject(), "Right/BtnPlay"));
        EXPECT_FALSE(menu->Leaving()) << "PLAY does nothing for a car that cannot play the mode";
        // The popup's button takes the fitting car and goes to the menu to drive it.
        Tap(Child(menu->gameObject(), c.button));
        EXPECT_TRUE(menu->Leaving());
        Step(40);
        EXPECT_EQ(loads, std::vector<eScene>{eScene::SceneMenu});
        Close(menu);
    }
    MissionScriptable::SetSelectedCarSource({});
}

}  // namespace
