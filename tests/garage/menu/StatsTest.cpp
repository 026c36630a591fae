/*
 * Checks the stat bars, the stat panel with its buy state and folding, and the panel that steps
 * through owned upgrade levels. The objects are put together by hand, with only the parts a test
 * needs, while the Stats fixture adds the real starter car and the template registry. Bars are
 * judged by their horizontal scale. LevelUpgradeResolve is the shared state: tests save levels
 * through it, the panels read them, and the level panel's own steps are read back from it.
 */
#include <array>

#include "core/LevelUpgradeResolve.h"
#include "core/PrefabsList.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/menu/GuiCarStatsBars.h"
#include "garage/menu/StatBar.h"
#include "garage/menu/UpgradesLevelManage.h"
#include "tests/garage/menu/MenuWorld.h"
#include "ui/LanguageManager.h"
#include "vehicle/CarUpgrades.h"

namespace menutest {
namespace {

// The length of a bar is the x scale of its rect, not its sizeDelta, so 1 means the full share.
float Width(const engine::Ref<engine::RectTransform>& bar) { return bar->transform()->localScale().x; }

// Builds a bar with its three parts wired as child objects, since no prefab supplies them here.
// Each part is a separate rect, so the widths can be read one by one.
StatBar* MakeBar(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* bar = object->AddComponent<StatBar>();
    bar->_max = engine::RectTransform::Of(engine::GameObject::Create("Max", object->transform()));
    bar->_next = engine::RectTransform::Of(engine::GameObject::Create("Next", object->transform()));
    bar->_current = engine::RectTransform::Of(engine::GameObject::Create("Current", object->transform()));
    return bar;
}

TEST_F(MenuWorld, StatBarWidthsAreShareOfTheOverallBest) {
    struct Case {
        float current, next, max, allMax;
        std::array<float, 3> widths;  // current, next, max
    };
    // Each width is the value divided by allMax: 50, 75 and 100 over 100 give 0.5, 0.75 and 1. The
    // second row shows that the share is not cut at 1, as 144.05 over 100 stays 1.4405.
    const Case cases[] = {
        {50, 75, 100, 100, {0.5f, 0.75f, 1.0f}},
        {144.05f, 144.05f, 144.05f, 100, {1.4405f, 1.4405f, 1.4405f}},
        {10, 10, 10, 0, {0, 0, 0}},  // nothing measured yet: empty, never a division by 0
    };
    for (const Case& c : cases) {
        StatBar* bar = MakeBar("Bar");
        bar->SetValues(c.current, c.next, c.max, c.allMax);
        EXPECT_FLOAT_EQ(Width(bar->_current), c.widths[0]);
        EXPECT_FLOAT_EQ(Width(bar->_next), c.widths[1]);
        EXPECT_FLOAT_EQ(Width(bar->_max), c.widths[2]);
    }
}

// The stat panel over the real starter car and the game's registry of car templates.
class Stats : public MenuWorld {
protected:
    // The registry and the language are in place, and have had a frame, before the panel and the
    // car are made. The tests compare English texts such as "LVL 3", so the language is fixed
    // here. The closing Step gives the panel and the car a frame of their own before a test uses
    // them.
    void SetUp() override {
        engine::Template::Load("prefabs/PrefabsList.json")->Instantiate();
        // The level texts come from the interface language, as in the menu scene.
        auto* languages = engine::GameObject::Create("Languages")->AddComponent<LanguageManager>();
        languages->LoadResources();
        languages->SetCurrentLanguage(GameLanguages::english);
        Step();
        engine::GameObject* panel = engine::GameObject::Create("Stats");
        stats = panel->AddComponent<GuiCarStatsBars>();
        stats->_speedBar = MakeBar("Speed");
        stats->_accelerationBar = MakeBar("Acceleration");
        stats->_gripBar = MakeBar("Grip");
        stats->_lvlUpgrade = engine::GameObject::Create("Lvl", panel->transform())->AddComponent<engine::Text>();
        stats->_lblLVL = engine::GameObject::Create("Label", panel->transform())->AddComponent<engine::Text>();
        stats->_maxLevel = engine::GameObject::Create("Max", panel->transform());
        stats->_btnBuy = engine::GameObject::Create("Buy", panel->transform());
        car = engine::Template::Load("cars/carGolf.json")->Instantiate({0, 0.5f, 0}, engine::Quat::Identity());
        Step();
    }
    // All four kits get the same level, so that going up one level is expected to lengthen the
    // speed, acceleration and grip bars together.
    static UpgradeNode AllKitsAt(eUpgradeLevel level) {
        UpgradeNode node(eCar::carGolf);
        for (eUpgradeIndex kit : {eUpgradeIndex::UpgradeSpeed, eUpgradeIndex::UpgradeAcceleration, eUpgradeIndex::UpgradeGrip,
                                   eUpgradeIndex::UpgradeRace})
            LevelUpgradeResolve::SetUpgrade(node, kit, level);
        return node;
    }

    GuiCarStatsBars* stats = nullptr;
    engine::GameObject* car = nullptr;
};

TEST_F(Stats, BarsGrowWithTheUpgradeLevelUpToTheCarsOwnMaximum) {
    const auto& best = GuiCarStatsBars::AllCarsMaxima();
    // The widths are shares of these maxima, and a maximum of 0 makes a bar empty. Stopping here
    // makes a missing registry show up as such, not as bars that fail to grow.
    ASSERT_GT(best.speed, 0.0f);
    ASSERT_GT(best.acceleration, 0.0f);
    ASSERT_GT(best.grip, 0.0f);
    // Starting below 0 lets the base level pass the growth check even with an empty bar; from then
    // on each level must be strictly longer than the one before.
    std::array<float, 3> previous{-1, -1, -1};
    for (eUpgradeLevel level : {eUpgradeLevel::BaseLevel, eUpgradeLevel::Level1, eUpgradeLevel::Level2, eUpgradeLevel::Level3}) {
        SCOPED_TRACE(static_cast<int>(level));
        const UpgradeNode node = AllKitsAt(level);
        // The second argument is the installed state and the third the preview. With the preview
        // fixed at Level3, the next bar must match the maximum bar at every level, while the
        // current bar climbs towards it.
        stats->SetCar(car->GetComponent<CarUpgrades>(), node, AllKitsAt(eUpgradeLevel::Level3));
        const std::array<StatBar*, 3> bars = {stats->_speedBar.Get(), stats->_accelerationBar.Get(), stats->_gripBar.Get()};
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const float current = Width(bars[i]->_current);
            EXPECT_GT(current, previous[i]);
            EXPECT_LE(current, Width(bars[i]->_max) + 1e-5f);
            EXPECT_FLOAT_EQ(Width(bars[i]->_next), Width(bars[i]->_max));  // the preview is the full kit
            EXPECT_LE(Width(bars[i]->_max), GuiCarStatsBars::kBarScale + 1e-4f);  // no car beats the best
            previous[i] = current;
        }
    }
    // Fully upgraded, the installed bar reaches the car's own maximum.
    EXPECT_FLOAT_EQ(Width(stats->_speedBar->_current), Width(stats->_speedBar->_max));
}

TEST_F(Stats, KitBuyStateShowsTheNextLevelOrTheMaxMark) {
    // SetValues is given only a kit, so the panel has to learn the car first.
    stats->SetCar(car->GetComponent<CarUpgrades>(), UpgradeNode(eCar::carGolf), UpgradeNode(eCar::carGolf));
    // With Level2 equipped the panel offers the level after it, hence "LVL 3" and a visible buy
    // button.
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level2);
    stats->SetValues(eUpgradeIndex::UpgradeSpeed);
    EXPECT_EQ(stats->_lvlUpgrade->text, "LVL 3");
    EXPECT_TRUE(stats->_lblLVL->gameObject()->activeSelf());
    EXPECT_TRUE(stats->_btnBuy->activeSelf());
    EXPECT_FALSE(stats->_maxLevel->activeSelf());

    LevelUpgradeResolve::SaveLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level3);
    // SetCar is not called again, so SetValues has to read the newly saved level itself. Level3
    // has no next level, so the label gives way to the max mark.
    stats->SetValues(eUpgradeIndex::UpgradeSpeed);
    EXPECT_FALSE(stats->_lblLVL->gameObject()->activeSelf());
    EXPECT_TRUE(stats->_maxLevel->activeSelf());

    // The button is switched off by hand first; if SetValues turned it on for NoUpgrades, the last
    // check would catch it.
    stats->_btnBuy->SetActive(false);
    stats->SetValues(GuiCarStatsBars::NoUpgrades);
    EXPECT_FALSE(stats->_maxLevel->activeSelf());
    EXPECT_FALSE(stats->_btnBuy->activeSelf()) << "no kit leaves the buy button as it was";
}

TEST_F(Stats, FoldingTwiceRestoresThePanel) {
    auto* bg = engine::RectTransform::Of(engine::GameObject::Create("Background"));
    bg->sizeDelta = {300, 170};
    auto* icon = engine::RectTransform::Of(engine::GameObject::Create("Icon"));
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    // A second panel is used, wired with only the background and the icon, so folding has to work
    // without the bars and texts.
    auto* folding = panel->AddComponent<GuiCarStatsBars>();
    folding->_bgStats = bg;
    folding->_icoStats = icon;
    // The parts are wired and the height is 170 before this frame, so the panel can see its full
    // size before the first fold.
    Step();
    // The same call folds and unfolds: the height goes from 170 to 0 while the icon's x scale
    // flips to -1, and the next call reverses both. After folding the rect no longer holds 170, so
    // the panel has to remember it.
    folding->EnableStats();
    Step(70);
    EXPECT_NEAR(bg->sizeDelta.y, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, -1.0f);
    folding->EnableStats();
    Step(70);
    EXPECT_NEAR(bg->sizeDelta.y, 170.0f, 0.5f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
}

TEST_F(Stats, TheLevelPanelStepsOnlyAmongOwnedLevels) {
    // Saving Level2 and then BaseLevel separates what is owned from what is equipped: the panel
    // starts at level 0 but may step up to 2.
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeGrip, eUpgradeLevel::Level2);
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeGrip, eUpgradeLevel::BaseLevel);
    engine::GameObject* object = engine::GameObject::Create("Level");
    auto* panel = object->AddComponent<UpgradesLevelManage>();
    panel->LVL = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::Text>();
    // One bar per level above the base, so level 2 lights index 1 and leaves index 2 dark.
    for (int i = 0; i < 3; ++i) panel->barsOn.emplace_back(engine::GameObject::Create("Bar", object->transform()));
    panel->Init(eCar::carGolf, eUpgradeIndex::UpgradeGrip);
    EXPECT_EQ(panel->LVL->text, "LVL 0");

    panel->EquipPreviousLevel();  // below 0: nothing, nothing stored
    EXPECT_EQ(panel->ActualLevel, eUpgradeLevel::BaseLevel);
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeGrip), eUpgradeLevel::BaseLevel);

    // From 0 the three calls give 1, 2 and then no change, because Level3 was never owned. The
    // stored level must follow the shown one.
    panel->EquipNextLevel();
    panel->EquipNextLevel();
    panel->EquipNextLevel();  // past the highest owned: nothing
    EXPECT_EQ(panel->ActualLevel, eUpgradeLevel::Level2);
    EXPECT_EQ(LevelUpgradeResolve::GetLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeGrip), eUpgradeLevel::Level2);
    EXPECT_EQ(panel->LVL->text, "LVL 2");
    EXPECT_TRUE(panel->barsOn[1]->activeSelf());
    EXPECT_FALSE(panel->barsOn[2]->activeSelf());
}

}  // namespace
}  // namespace menutest
