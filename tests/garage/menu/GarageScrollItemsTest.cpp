/*
 * Runs the garage's lower panel inside the loaded menu scene and checks its lists, the timed slide
 * between them, and what previewing, buying, upgrading or using a gift does to the store and the
 * saved configuration. The fixture loads the scene, presses the garage button and looks up the
 * live objects on demand. A test that needs items owned or equipped beforehand sets them between
 * LoadMenu and EnterGarage. Asking for a list only starts a slide and the list is built midway, so
 * tests step frames before they look at its items.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "garage/menu/AccesoryItemBase.h"
#include "garage/menu/AccesoryItemUpgrades.h"
#include "garage/menu/CategoryItem.h"
#include "garage/menu/GarageScrollItems.h"
#include "garage/menu/GuiGarage.h"
#include "garage/menu/UpgradesLevelManage.h"
#include "tests/garage/menu/MenuWorld.h"
#include "tests/support/LogCapture.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarUpgrades.h"

namespace menutest {
namespace {

// The garage's lower panel on the starter car, opened from the menu's garage button.
class GarageLists : public MenuWorld {
protected:
    // For tests that need nothing prepared in the store. Calling it again loads the scene anew,
    // which is how the table tests separate their cases.
    void OpenGarage() {
        LoadMenu();
        EnterGarage();
    }
    // The menu scene, with its store: the player's items can be set before the garage opens.
    void LoadMenu() {
        Load("SceneMenu");
        Step();
    }
    void EnterGarage() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Press("GuiCarSelection/BtnGarage"));
        Step(30);
        ASSERT_NE(Lists(), nullptr);
        ASSERT_NE(Look(), nullptr);
        // Waits for the opening slide to end, but for 60 frames at most, so a panel that never
        // settles cannot hang the run. Reaching Idle is not asserted here.
        for (int f = 0; f < 60 && Lists()->State() != GarageScrollItems::StateAnimScroll::Idle; ++f) Step();
    }
    // Looked up on every call rather than stored, because loading the scene again replaces the
    // objects. Null while there is no GuiGarage.
    static GarageScrollItems* Lists() {
        auto* garage = engine::GameObject::FindObjectOfType<GuiGarage>();
        return garage ? garage->_scrollController.Get() : nullptr;
    }
    static CarAccesories* Look() { return engine::GameObject::FindObjectOfType<CarAccesories>(); }
    // Needs a car in the scene; EnterGarage has checked Look() before tests get here.
    static CarUpgrades* Kits() { return Look()->GetComponent<CarUpgrades>(); }
    // Opens a list and lets the panel's switch run out.
    void Open(void (GarageScrollItems::*show)()) {
        (Lists()->*show)();
        // A whole switch takes about 30 frames, as 10 are a third of it, so 40 reach the end with
        // some to spare.
        Step(40);
    }
    // Searches by the item's own key, not by its place in the list, and returns null when no item
    // has that key.
    static AccesoryItemBase* Item(ecustomizationType list, int key) {
        for (const auto& ref : Lists()->Items(list))
            if (ref.Get() && ref.Get()->Index() == key) return ref.Get();
        return nullptr;
    }
    // Relies on the child naming, such as "Spoilers/Spoiler_2" for key 2. False means either
    // hidden or not there at all.
    static bool SpoilerShown(int key) {
        engine::Transform* variant = Look()->transform()->Find("Spoilers/Spoiler_" + std::to_string(key));
        return variant && variant->gameObject()->activeSelf();
    }
    // Puts the item into the player's stock without a payment; it does not equip it.
    static void Give(eAccesory kind, int key) { Store()->GiveAccesory(eCar::carGolf, kind, key); }
    // Sets the balance outright, whatever it was before.
    static void SetSilver(float amount) { Store()->FindCurrency(eCurrency::coin1)->stock(amount); }
    // Returns a reference, so setters called on it change the live configuration.
    static CarConfigurations& Saved() { return Configuration::Instance().Car; }
};

TEST_F(GarageLists, TheCategoryRowHoldsTheKindsTheCarHasAndKitsOnlyFromTwo) {
    using Edit = std::function<void(CarAccesories&, CarUpgrades&)>;
    using K = eAccesory;
    struct Case {
        const char* name;
        Edit edit;
        std::vector<eAccesory> row;
    };
    // Removing a kind drops its category and leaves the others in order. Kits are the exception: a
    // single one is not enough for a category, two are.
    const Case cases[] = {
        {"the whole catalogue", [](CarAccesories&, CarUpgrades&) {},
         {K::upgradeKit, K::wheel, K::exhaust, K::spoiler, K::paint}},
        {"one kit", [](CarAccesories&, CarUpgrades& u) { u._upgrades.resize(1); }, {K::wheel, K::exhaust, K::spoiler, K::paint}},
        {"two kits", [](CarAccesories&, CarUpgrades& u) { u._upgrades.resize(2); },
         {K::upgradeKit, K::wheel, K::exhaust, K::spoiler, K::paint}},
        {"no spoilers nor exhausts",
         [](CarAccesories& a, CarUpgrades&) {
             a._spoilers.clear();
             a._exhausts.clear();
         },
         {K::upgradeKit, K::wheel, K::paint}},
        {"no wheels", [](CarAccesories& a, CarUpgrades&) { a._wheelsGO.clear(); }, {K::upgradeKit, K::exhaust, K::spoiler, K::paint}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGarage();
        // Edits the car after the garage has opened, so the panel has to be told through
        // UpdateValues and given time to build the row again.
        c.edit(*Look(), *Kits());
        Lists()->UpdateValues(Look(), Kits());
        Step(40);
        std::vector<eAccesory> row;
        // The cast passes over items that are not categories, so row holds just the category
        // types, in list order.
        for (const auto& ref : Lists()->Items(ecustomizationType::Categories))
            if (auto* category = dynamic_cast<CategoryItem*>(ref.Get())) row.push_back(category->_type);
        EXPECT_EQ(row, c.row);
    }
}

// With a switch of about 30 frames the midpoint is near frame 15. A request made before it
// replaces the pending list, so two requests cost one build. A request made after it finds a list
// already built and costs another.
TEST_F(GarageLists, ASwitchBuildsOnceAtItsMidpointAlsoWhenTheListChangesDuringIt) {
    OpenGarage();
    // Opening the garage has already built lists, so the checks count from here.
    const int before = Lists()->Builds();
    Lists()->showSpoilersItems();
    Step(10);  // a third of the way: the old list still shows, sliding out
    EXPECT_EQ(Lists()->Builds(), before);
    EXPECT_EQ(Lists()->State(), GarageScrollItems::StateAnimScroll::DownSide);
    Lists()->showWheelsItems();  // changed before the midpoint: only the wheels get built
    Step(30);
    // Spoilers were asked for first but never built: one build in all, and it holds the wheels.
    EXPECT_EQ(Lists()->Builds(), before + 1);
    EXPECT_EQ(Lists()->State(), GarageScrollItems::StateAnimScroll::Idle);
    EXPECT_EQ(Lists()->AccesoryType(), eAccesory::wheel);
    EXPECT_EQ(Lists()->Items(ecustomizationType::Accesories).size(), Look()->WheelsGO().size());

    Lists()->showExhaustItems();
    Step(20);  // past the midpoint: the exhausts are built, the panel slides back
    EXPECT_EQ(Lists()->Builds(), before + 2);
    Lists()->showSpoilersItems();  // after the midpoint: built on the next frame
    Step(30);
    EXPECT_EQ(Lists()->Builds(), before + 3);
    // The last request wins here too: the exhausts built at the midpoint have given way to the
    // spoilers.
    EXPECT_EQ(Lists()->Items(ecustomizationType::Accesories).size(), Look()->Spoilers().size());
}

TEST_F(GarageLists, LeavingAListPutsBackWhatWasOnlyPreviewed) {
    LoadMenu();
    // The spoiler has to be both owned and saved before the garage opens; it is the state that
    // leaving the list must bring back.
    Give(eAccesory::spoiler, 1);
    Saved().setSpoiler(eCar::carGolf, 1);
    EnterGarage();
    Open(&GarageScrollItems::showSpoilersItems);
    ASSERT_TRUE(SpoilerShown(1));
    Lists()->OnSelectAccesory(Item(ecustomizationType::Accesories, 2));  // not owned: a preview
    EXPECT_TRUE(SpoilerShown(2));
    // A preview changes the car on show but not the saved choice, and that is what makes going
    // back possible.
    EXPECT_EQ(Saved().getSpoiler(eCar::carGolf), 1);
    Open(&GarageScrollItems::BackPressed);
    EXPECT_TRUE(SpoilerShown(1));
    EXPECT_FALSE(SpoilerShown(2));
}

TEST_F(GarageLists, ThePaintListPreviewsItsFirstPaintAndSavesItOnlyWhenOwned) {
    struct Case {
        const char* name;
        bool firstOwned;
        int saved;
    };
    // Paint 3 is saved in both cases. Opening the list shows paint 0 each time, but the saved
    // value becomes 0 only if that paint is owned; otherwise 3 stays.
    const Case cases[] = {{"the free paint", true, 0}, {"an unowned first paint", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGarage();
        Give(eAccesory::paint, 3);
        Saved().setPaint(eCar::carGolf, 3);
        // Sets ownership of the first paint both ways, so neither case depends on the stock it
        // starts with.
        Store()->FindAccesory(eCar::carGolf, eAccesory::paint, 0)->stock(c.firstOwned ? 1.0f : 0.0f);
        Open(&GarageScrollItems::showPaintItems);
        EXPECT_EQ(Lists()->AccesoryIndex(), 0);
        // Holds for the unowned paint as well: the preview does not ask for ownership.
        EXPECT_EQ(Look()->MaterialColor(), Look()->Paints().front()._color);
        EXPECT_EQ(Saved().getPaint(eCar::carGolf), c.saved);
        Open(&GarageScrollItems::BackPressed);
    }
}

TEST_F(GarageLists, BuyingAnAccessoryEquipsItOrLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        float silver;
        int key;
        float price;
        bool bought;
        const char* warning;
    };
    // The first case pays 1000 - 400 = 600. The second is 200 short. The third could pay its 10
    // easily, so only the missing store entry can stop it.
    const Case cases[] = {
        {"enough coins", 1000.0f, 2, 400.0f, true, nullptr},
        {"too few coins", 100.0f, 1, 300.0f, false, nullptr},
        {"not in the store", 1000.0f, 9, 10.0f, false, "is not in the store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGarage();
        engine::GameObject::Create("Logger")->AddComponent<Logger>()->debug = true;
        // A variant the template carries but the store does not sell.
        Look()->_spoilers.push_back({9, Look()->_spoilers.front()._accesory, {StorePrice(eCurrency::coin1, 10)}});
        // Opened after the extra variant was added, so the list is built with key 9 among the
        // car's spoilers.
        Open(&GarageScrollItems::showSpoilersItems);
        SetSilver(c.silver);
        // The counter is stored in the preferences and may carry over from an earlier case, so
        // only its increase is checked.
        const int counted = engine::PlayerPrefs::GetInt("AnalyticsPromedioCompras", 0);
        testsupport::LogCapture log;
        // Selecting an item not yet owned only previews it; buyAccesory then acts on that
        // selection.
        Lists()->selectAccesory(eAccesory::spoiler, c.key);
        Lists()->buyAccesory();
        Step();
        // Null for key 9, which is why the next check tests the pointer before asking IsBought.
        const auto product = Store()->FindAccesory(eCar::carGolf, eAccesory::spoiler, c.key);
        EXPECT_EQ(product && product->IsBought(), c.bought);
        EXPECT_EQ(Saved().getSpoiler(eCar::carGolf) == c.key, c.bought);
        EXPECT_EQ(Silver(), c.bought ? c.silver - c.price : c.silver);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AnalyticsPromedioCompras", 0), counted + (c.bought ? 1 : 0));
        if (c.bought) {
            EXPECT_TRUE(Item(ecustomizationType::Accesories, c.key)->IsBuyed());
        }
        if (c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        }
        // Only a real shortage of coins offers coins.
        engine::GameObject* popup = engine::GameObject::Find("GuiInsufficientCoins");
        EXPECT_EQ(popup != nullptr, !c.bought && !c.warning) << "the not-enough-coins popup";
        // Removed so that a later search for the popup cannot find this one.
        if (popup) engine::Object::Destroy(popup);
        Open(&GarageScrollItems::BackPressed);
    }
}

TEST_F(GarageLists, AKitGoesFromLevelTwoToThreeAndThenSellsNoMore) {
    LoadMenu();
    // Levels 1 and 2 are saved in turn before the garage opens, so level 3 is the next one on
    // sale.
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level1);
    LevelUpgradeResolve::SaveLevelEquipped(eCar::carGolf, eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level2);
    EnterGarage();
    Open(&GarageScrollItems::showUpgradeItems);
    ASSERT_EQ(Lists()->AccesoryIndex(), static_cast<int>(eUpgradeIndex::UpgradeSpeed));
    // Read from the car's own data, so the test holds for any price; the 10 coins on top are what
    // must be left after the purchase.
    const float price = static_cast<float>(Kits()->getStorePrice(eUpgradeIndex::UpgradeSpeed, eUpgradeLevel::Level3)->Price());
    SetSilver(price + 10.0f);
    auto* buy = Find("GuiGarage/Footer/BtnBuy")->GetComponent<engine::Button>();
    EXPECT_TRUE(buy->interactable);
    Lists()->BuyUpgrade();
    Step();
    EXPECT_EQ(LevelUpgradeResolve::GetMaxLevel(eCar::carGolf, eUpgradeIndex::UpgradeSpeed), eUpgradeLevel::Level3);
    EXPECT_EQ(Silver(), 10.0f);
    EXPECT_FALSE(buy->interactable) << "nothing left to buy";
    // Ten times the price rules out a lack of coins, so only the level reached can refuse the
    // second purchase.
    SetSilver(price * 10.0f);
    Lists()->BuyUpgrade();
    Step();
    EXPECT_EQ(Silver(), price * 10.0f);
    EXPECT_EQ(LevelUpgradeResolve::GetMaxLevel(eCar::carGolf, eUpgradeIndex::UpgradeSpeed), eUpgradeLevel::Level3);
}

TEST_F(GarageLists, EquippingAGiftedItemUsesTheGiftUp) {
    LoadMenu();
    Give(eAccesory::exhaust, 2);
    // In "202#" the first digit is the kind, exhaust, and the next two are the key, 2. The mark
    // goes with the item given above: the player owns exhaust 2, and the entry flags it as a gift.
    engine::PlayerPrefs::SetString(fmt::format("R{:02d}", static_cast<int>(eCar::carGolf)), "202#");
    // Read in before the garage opens, so the marker is known when the exhaust list is built.
    GiftManager::Instance().GetGiftsFromPreferences(eCar::carGolf);
    EnterGarage();
    Open(&GarageScrollItems::showExhaustItems);
    AccesoryItemBase* gift = Item(ecustomizationType::Accesories, 2);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->IsGift());
    EXPECT_FALSE(Item(ecustomizationType::Accesories, 1)->IsGift());
    // The item is owned, so selecting it equips and saves it instead of previewing it, and that
    // uses up the marker.
    Lists()->OnSelectAccesory(gift);
    EXPECT_FALSE(gift->IsGift());
    EXPECT_EQ(Saved().getExhaust(eCar::carGolf), 2);
    GiftManager::Instance().GetGiftsFromPreferences(eCar::carGolf);
    EXPECT_FALSE(GiftManager::Instance().Exist(eCar::carGolf, eAccesory::exhaust, 2)) << "gone from the stored list";
}

}  // namespace
}  // namespace menutest
