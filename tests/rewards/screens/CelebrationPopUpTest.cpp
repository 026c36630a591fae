/*
 * Checks how CelebrationPopUp picks a panel for a pack kind, fills it, and runs its closed
 * handlers. Most tests open the real screen, call a show method, step the world and then read the
 * panels by path. One test builds a popup by hand with recording panels to see the exact calls.
 * Changes to the screen are read after Step, and a popup is closed and stepped away before the
 * next row opens its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "rewards/screens/CelebrationPopUp.h"
#include "rewards/screens/GuiCelebrations.h"
#include "tests/rewards/screens/RewardScreensWorld.h"

namespace {

using Pack = GuiCelebrations::PackType;

// A panel that writes down what it was told, for the order of the calls.
class RecordingPanel : public GuiCelebrations {
public:
    // Writes the panel name, the first car and the kind's number, as in "pack cars 9 13"; an empty
    // car list leaves a gap instead of reading front().
    void SetPackCars(const std::vector<std::string>& cars, PackType type) override {
        calls->push_back(name + " cars " + (cars.empty() ? "" : cars.front()) + " " +
                         std::to_string(static_cast<int>(type)));
    }
    void SetPackCoins(PackType type, int coinsSilver, int coinsGold) override {
        calls->push_back(name + " coins " + std::to_string(static_cast<int>(type)) + " " +
                         std::to_string(coinsSilver) + " " + std::to_string(coinsGold));
    }
    std::string name;
    // One list shared by all panels, so the order across panels is kept. It is not owned and must
    // be set before the first call, as the setters use it without a check.
    std::vector<std::string>* calls = nullptr;
};

class CelebrationPopUpTest : public rewardstest::RewardScreensWorld {
protected:
    // Uses EXPECT because ASSERT can't be used in a function that returns a value; a caller that
    // must stop on null asserts again.
    CelebrationPopUp* Open() {
        CelebrationPopUp* popup = CelebrationPopUp::Open();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Joins the names of all visible panels, so comparing with one name also proves the others
    // hidden. Two visible panels would give "CarAwardCoinsAward", none gives an empty string.
    static std::string ShownPanel() {
        std::string shown;
        for (const char* panel : {"CarAward", "CoinsAward", "FreePack"})
            if (Shown(std::string("GuiStoreCelebrations/Panel/") + panel)) shown += panel;
        return shown;
    }
};

// Each kind shows its own panel alone, with the amount of its own currency and the coin picture.
TEST_F(CelebrationPopUpTest, EachKindShowsItsPanelAndItsAmount) {
    // The lambdas capture nothing, so they convert to a plain function pointer. A null text means
    // the exact wording is not fixed, only that some name is shown.
    struct Case {
        const char* name;
        void (*show)(CelebrationPopUp&);
        const char* panel;
        const char* path;
        const char* text;
    };
    // The silver and gold rows pass the same two amounts, 12000 and 5, so showing the wrong
    // currency would fail.
    const Case cases[] = {
        {"silver", [](CelebrationPopUp& p) { p.ShowCelebration(Pack::Silver, 12000, 5); }, "CoinsAward",
         "CoinsAward/Amount", "12,000 <sprite=0>"},
        {"gold", [](CelebrationPopUp& p) { p.ShowCelebration(Pack::Gold, 12000, 5); }, "CoinsAward",
         "CoinsAward/Amount", "5 <sprite=1>"},
        {"car", [](CelebrationPopUp& p) { p.ShowCelebration({"9"}, Pack::CarAward); }, "CarAward", "CarAward/Name",
         nullptr},
        {"free pack silver", [](CelebrationPopUp& p) { p.ShowCelebration({"9"}, Pack::FreePack, 500, 5); },
         "FreePack", "FreePack/Silver", "+500 <sprite=0>"},
        {"free pack gold", [](CelebrationPopUp& p) { p.ShowCelebration({"9"}, Pack::FreePack, 500, 5); },
         "FreePack", "FreePack/Gold", "+5 <sprite=1>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CelebrationPopUp* popup = Open();
        ASSERT_NE(popup, nullptr);
        c.show(*popup);
        Step(2);
        EXPECT_EQ(ShownPanel(), c.panel);
        const std::string shown = Text(std::string("GuiStoreCelebrations/Panel/") + c.path);
        if (c.text) EXPECT_EQ(shown, c.text);
        else EXPECT_FALSE(shown.empty() || shown == "<none>") << "the car's display name";
        // Every popup has the same object name, so this one must be gone before the next row looks
        // up its paths.
        popup->Close();
        Step(2);
    }
}

// Each overload tells the first panel registered for the kind, in list order, what it shows.
TEST(CelebrationPanels, OverloadsCallTheFirstPanelOfTheKindInOrder) {
    // This test has its own world instead of the fixture's, so the popup's list holds only the
    // panels added below.
    engine::World world;
    std::vector<std::string> calls;
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<CelebrationPopUp>();
    auto panel = [&](const char* name, Pack type) {
        auto* p = engine::GameObject::Create(name)->AddComponent<RecordingPanel>();
        p->name = name;
        p->calls = &calls;
        popup->celebrations.push_back({type, p});
    };
    panel("silverA", Pack::Silver);
    // A second panel of the same kind, which must stay silent because silverA comes earlier in the
    // list.
    panel("silverB", Pack::Silver);
    panel("pack", Pack::FreePack);
    panel("car", Pack::CarAward);

    popup->ShowCelebration(Pack::Silver, 7, 0);
    popup->ShowCelebration({"9"}, Pack::FreePack, 500, 5);
    popup->ShowCelebration({"4"}, Pack::CarAward);
    // The kinds appear as numbers: 8 for Silver, 13 for FreePack, 4 for CarAward. The free pack
    // makes two calls on one panel, cars before coins.
    EXPECT_EQ(calls, (std::vector<std::string>{"silverA coins 8 7 0", "pack cars 9 13", "pack coins 13 500 5",
                                               "car cars 4 4"}));
    // Celebration() gives the panel of the latest show call.
    EXPECT_EQ(popup->Celebration()->gameObject()->name(), "car");
}

// A second show call switches to the other panel.
TEST_F(CelebrationPopUpTest, ASecondShowSwitchesThePanel) {
    CelebrationPopUp* popup = Open();
    popup->ShowCelebration({"4"}, Pack::CarAward);
    popup->ShowCelebration(Pack::Gold, 0, 3);
    Step(2);
    EXPECT_EQ(ShownPanel(), "CoinsAward");
    EXPECT_EQ(Text("GuiStoreCelebrations/Panel/CoinsAward/Amount"), "3 <sprite=1>");
}

// The closed handlers run once each, in the order they were added, after the popup has been asked
// to go; a popup without handlers closes silently; two popups each run their own.
TEST_F(CelebrationPopUpTest, ClosedHandlersRunOnceInOrderAfterDestruction) {
    std::vector<std::string> heard;
    CelebrationPopUp* first = Open();
    first->ShowCelebration(Pack::Silver, 10, 0);
    // Taken before Close so the handler can ask the object itself; it still has to be readable
    // while the handlers run.
    engine::GameObject* firstObject = first->gameObject();
    first->OnCelebrationClosed.push_back([&] {
        heard.push_back(firstObject->IsDestroyRequested() ? "a after" : "a before");
    });
    first->OnCelebrationClosed.push_back([&] { heard.push_back("b"); });
    CelebrationPopUp* second = Open();
    second->ShowCelebration(Pack::Gold, 0, 1);
    second->OnCelebrationClosed.push_back([&] { heard.push_back("second"); });
    CelebrationPopUp* silent = Open();
    silent->ShowCelebration(Pack::Gold, 0, 1);
    Step(2);

    silent->Close();
    first->Close();
    // The repeated call must not run "a" and "b" again.
    first->Close();
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a after", "b"}));
    // All three popups share this name, so it stays open until the last of them is gone.
    EXPECT_TRUE(IsOpen("GuiStoreCelebrations")) << "the second popup is still open";
    second->Close();
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a after", "b", "second"}));
    EXPECT_FALSE(IsOpen("GuiStoreCelebrations"));
}

// A kind with no panel shows nothing and closes on its first frame, so a giver waiting for the
// close goes on.
TEST_F(CelebrationPopUpTest, AKindWithoutAPanelClosesAndRunsTheHandlers) {
    CelebrationPopUp* popup = Open();
    popup->ShowCelebration(Pack::Pack3, 10, 10);
    int closed = 0;
    // Added after the show call and still heard, because the close waits for a later step.
    popup->OnCelebrationClosed.push_back([&] { ++closed; });
    EXPECT_EQ(ShownPanel(), "");
    Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen("GuiStoreCelebrations"));
}

// The screens below this folder reach the popup by name.
TEST_F(CelebrationPopUpTest, TheMessageFormsShowTheirKinds) {
    struct Case {
        const char* message;
        int value;
        const char* panel;
    };
    for (const Case& c : {Case{"ShowCarAward", 9, "CarAward"}, Case{"ShowSilver", 40, "CoinsAward"},
                          Case{"ShowGold", 2, "CoinsAward"}}) {
        SCOPED_TRACE(c.message);
        engine::GameObject* screen = GuiManager::Instance()->AddGui(CelebrationPopUp::kScreen);
        ASSERT_NE(screen, nullptr);
        // The result is the number of receivers, so 1 means the popup alone took the message. The
        // value travels as an int inside std::any.
        EXPECT_EQ(screen->SendMessage(c.message, std::any(c.value)), 1);
        Step(2);
        EXPECT_EQ(ShownPanel(), c.panel);
        screen->GetComponent<CelebrationPopUp>()->Close();
        Step(2);
    }
}

// The back key closes the celebration.
TEST_F(CelebrationPopUpTest, TheBackKeyCloses) {
    CelebrationPopUp* popup = Open();
    popup->ShowCelebration(Pack::Silver, 10, 0);
    int closed = 0;
    popup->OnCelebrationClosed.push_back([&] { ++closed; });
    Step(2);
    // Press and release are injected with a step between them, so one frame sees the key down.
    Inject([](engine::Input& input) { input.InjectKey(engine::kBackKey, true); });
    Step();
    Inject([](engine::Input& input) { input.InjectKey(engine::kBackKey, false); });
    Step(2);
    // The count is read two steps after the release, so a second close caused by the release would
    // show.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen("GuiStoreCelebrations"));
}

}  // namespace
