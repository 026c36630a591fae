// The garage end to end, headless from the launcher over a returning player's folder, played only
// through the input layer (taps at the screen centres of the garage's widgets): a paint previewed and
// put back on leaving its list, a paint bought and equipped, a kit level bought with the stat bar
// rising, an item the wallet cannot pay (the not-enough-coins popup), back to the menu with the new
// paint; after a restart the items are still owned and equipped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"
#include "garage/MyStore.h"
#include "garage/menu/AccesoryItemBase.h"
#include "garage/menu/CategoryItem.h"
#include "garage/menu/GarageScrollItems.h"
#include "garage/menu/GuiCarSelection.h"
#include "garage/menu/GuiGarage.h"
#include "rewards/screens/GuiInsufficientCoins.h"
#include "tests/app/PlayerSteps.h"
#include "tests/app/ProgramWorld.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTap.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarUpgrades.h"

namespace {

constexpr int kSettle = 10;
constexpr eCar kCar = eCar::carGolf;

MyStore* Store() { return MyStore::Instance(); }
float Silver() { return Store() ? Store()->FindCurrency(eCurrency::coin1)->stock() : -1.0f; }
bool PaintOwned(int key) {
    const auto product = Store() ? Store()->FindAccesory(kCar, eAccesory::paint, key) : nullptr;
    return product && product->IsBought();
}
bool SpoilerOwned(int key) {
    const auto product = Store() ? Store()->FindAccesory(kCar, eAccesory::spoiler, key) : nullptr;
    return product && product->IsBought();
}
GuiGarage* Garage() {
    auto* garage = engine::GameObject::FindObjectOfType<GuiGarage>();
    return garage && !garage->gameObject()->IsDestroyRequested() ? garage : nullptr;
}
GarageScrollItems* Lists() { return Garage() ? Garage()->_scrollController.Get() : nullptr; }
CarAccesories* Look() { return engine::GameObject::FindObjectOfType<CarAccesories>(); }
engine::Color PaintColour(int key) {
    for (const CarPaint& paint : Look()->Paints())
        if (paint.key == key) return paint._color;
    return {};
}
bool ShowsPaint(int key) { return Look() && Look()->MaterialColor() == PaintColour(key); }
// The category button of `kind` in the garage's row, or null.
engine::GameObject* Category(eAccesory kind) {
    GarageScrollItems* lists = Lists();
    if (!lists || lists->State() != GarageScrollItems::StateAnimScroll::Idle) return nullptr;
    for (const auto& ref : lists->Items(ecustomizationType::Categories))
        if (auto* item = dynamic_cast<CategoryItem*>(ref.Get()); item && item->_type == kind) return item->gameObject();
    return nullptr;
}
// The item with `key` in the open list of `list`, or null.
engine::GameObject* Item(ecustomizationType list, int key) {
    GarageScrollItems* lists = Lists();
    if (!lists || lists->State() != GarageScrollItems::StateAnimScroll::Idle) return nullptr;
    for (const auto& ref : lists->Items(list))
        if (ref.Get() && ref.Get()->Index() == key) return ref.Get()->gameObject();
    return nullptr;
}
// An item's own buy button.
engine::GameObject* BuyButtonOf(engine::GameObject* item) {
    AccesoryItemBase* button = item ? item->GetComponent<AccesoryItemBase>() : nullptr;
    return button ? button->_btnBuy.Get() : nullptr;
}
engine::GameObject* Widget(const char* path) { return engine::GameObject::Find(path); }
// The width of the speed bar's installed value.
float SpeedBar() {
    engine::GameObject* bar = Widget("GuiGarage/Stats/Speed/Bar/Current");
    return bar ? bar->transform()->localScale().x : -1.0f;
}

class GarageCustomise : public ::testing::Test {
protected:
    ~GarageCustomise() override {
        player.reset();
        apptest::StopProgramWorld(world);
    }

    void Start() {
        player.reset();
        world.reset();
        world = apptest::StartProgramWorld(data.Path());
        ASSERT_TRUE(world);
        player = std::make_unique<testsupport::InputDriver>(*world);
    }
    bool Until(const std::function<bool()>& done, int maxFrames) { return player->Until(done, maxFrames); }
    bool Tap(const std::function<engine::GameObject*()>& object, int maxFrames = 60 * 10) {
        return apptest::PlayerSteps(*player, kSettle).TapWhenReady(object, maxFrames);
    }
    // Opens the list of `kind` from the category row.
    bool OpenList(eAccesory kind) {
        return Tap([kind] { return Category(kind); }) &&
               Until([kind] { return Lists()->AccesoryType() == kind && Lists()->State() == GarageScrollItems::StateAnimScroll::Idle; },
                     120);
    }
    // The category row again: through the list's back button, or the back key where the list has
    // none (the paint strip stands above the row).
    bool BackToTheRow() {
        if (Lists()->AccesoryType() == eAccesory::paint) player->PressKey(engine::Key::Escape);
        else if (!Tap([] { return Widget("GuiGarage/Lists/Panel/BtnBack"); })) return false;
        return Until([] { return Lists()->AccesoryType() == eAccesory::none && Category(eAccesory::paint); }, 120);
    }

    testsupport::TempDir data;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<testsupport::InputDriver> player;
};

TEST_F(GarageCustomise, FromTheMenuIntoTheGarageAndBackWithANewPaint) {
    apptest::SeedReturningPlayer(data.Path());
    Start();
    ASSERT_TRUE(apptest::PlayerSteps(*player, kSettle).LaunchToMenu()) << "no menu; at " << apptest::ActiveScene();
    CarUpgrades* kits = Look()->GetComponent<CarUpgrades>();
    ASSERT_NE(kits, nullptr);
    const float paintPrice = static_cast<float>(Look()->getStorePrice(eAccesory::paint, 1)->Price());
    const float kitPrice = static_cast<float>(kits->getStorePrice(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level1)->Price());
    // A returning player's savings: a paint and a kit level, and not a third purchase.
    Store()->GiveCoins(paintPrice + kitPrice + 50.0f, eCurrency::coin1);
    ASSERT_FALSE(PaintOwned(1));
    ASSERT_FALSE(PaintOwned(5));

    ASSERT_TRUE(Tap([] { return Widget("GuiCarSelection/BtnGarage"); })) << "no garage button";
    ASSERT_TRUE(Until([] { return Garage() && Category(eAccesory::paint); }, 60 * 5)) << "no garage with its categories";
    ASSERT_TRUE(ShowsPaint(0));

    // A paint only looked at goes when its list is left.
    ASSERT_TRUE(OpenList(eAccesory::paint)) << "no paint list";
    ASSERT_TRUE(Tap([] { return Item(ecustomizationType::Paints, 5); })) << "no fifth paint";
    ASSERT_TRUE(Until([] { return ShowsPaint(5); }, 10)) << "the paint is not previewed";
    ASSERT_TRUE(BackToTheRow());
    EXPECT_TRUE(ShowsPaint(0)) << "the previewed paint stayed";
    EXPECT_FALSE(PaintOwned(5));

    // A paint bought: owned, equipped, paid.
    ASSERT_TRUE(OpenList(eAccesory::paint));
    ASSERT_TRUE(Tap([] { return Item(ecustomizationType::Paints, 1); }));
    ASSERT_TRUE(Tap([] { return Widget("GuiGarage/Footer/BtnBuy"); })) << "no buy button";
    ASSERT_TRUE(Until([] { return PaintOwned(1); }, 30)) << "the paint was not bought";
    EXPECT_TRUE(ShowsPaint(1));
    EXPECT_EQ(Configuration::Instance().Car.getPaint(kCar), 1);
    EXPECT_EQ(Silver(), kitPrice + 50.0f);
    ASSERT_TRUE(BackToTheRow());
    EXPECT_TRUE(ShowsPaint(1));

    // A kit level bought: the speed bar grows.
    ASSERT_TRUE(OpenList(eAccesory::upgradeKit)) << "no kit list";
    player->Frames(60);  // the bars slide in
    const float before = SpeedBar();
    ASSERT_TRUE(Tap([] { return Widget("GuiGarage/Footer/BtnBuy"); })) << "no buy button for the kit";
    ASSERT_TRUE(Until([] { return LevelUpgradeResolve::GetMaxLevel(kCar, eUpgradeIndex::UpgradeSpeed) == eUpgradeLevel::Level1; }, 30))
        << "the kit level was not bought";
    player->Frames(30);
    EXPECT_GT(SpeedBar(), before) << "the speed bar did not rise";
    EXPECT_EQ(Silver(), 50.0f);
    ASSERT_TRUE(BackToTheRow());

    // Too dear for the wallet: nothing is bought.
    ASSERT_TRUE(OpenList(eAccesory::spoiler)) << "no spoiler list";
    ASSERT_TRUE(Tap([] { return Item(ecustomizationType::Accesories, 2); })) << "no second spoiler";
    ASSERT_TRUE(Tap([] { return BuyButtonOf(Item(ecustomizationType::Accesories, 2)); })) << "the spoiler has no buy button";
    // The not-enough-coins popup offers a video for silver, the spoiler's coin; closed, it leaves the
    // wallet as it was.
    ASSERT_TRUE(Until([] { return Widget("GuiInsufficientCoins") != nullptr; }, 30)) << "no not-enough-coins popup";
    auto* popup = Widget("GuiInsufficientCoins")->GetComponent<GuiInsufficientCoins>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShortCurrency(), std::optional<eCurrency>(eCurrency::coin1));
    ASSERT_TRUE(Tap([] { return Widget("GuiInsufficientCoins/Panel/BtnLater"); })) << "the popup cannot be closed";
    ASSERT_TRUE(Until([] { return engine::GameObject::Find("GuiInsufficientCoins") == nullptr; }, 30));
    EXPECT_FALSE(SpoilerOwned(2));
    EXPECT_EQ(Silver(), 50.0f);
    ASSERT_TRUE(BackToTheRow());

    // The menu shows the new paint.
    ASSERT_TRUE(Tap([] { return Widget("GuiGarage/BtnMenu"); })) << "no menu button";
    ASSERT_TRUE(Until([] { return apptest::MenuShown() && !Garage(); }, 60 * 5)) << "the garage did not go back to the menu";
    player->Frames(10);
    EXPECT_TRUE(ShowsPaint(1)) << "the menu's car lost its new paint";

    // The program again over the same folder: still owned and equipped. A world is all a test can
    // restart (the start-up chain runs once per process), so the menu opens after the game state
    // is read as start-up reads it.
    Start();
    ASSERT_TRUE(MissionsData::LoadFile());
    ASSERT_TRUE(LevelUpgradeResolve::LoadFile());
    ASSERT_TRUE(world->sceneManager().LoadScene("SceneMenu"));
    ASSERT_TRUE(Until([] { return apptest::MenuShown() && Look() != nullptr; }, 120));
    player->Frames(10);
    EXPECT_TRUE(PaintOwned(1));
    EXPECT_EQ(Configuration::Instance().Car.getPaint(kCar), 1);
    EXPECT_TRUE(ShowsPaint(1));
    EXPECT_EQ(LevelUpgradeResolve::GetMaxLevel(kCar, eUpgradeIndex::UpgradeSpeed), eUpgradeLevel::Level1);
    EXPECT_EQ(Silver(), 50.0f);
}

}  // namespace
