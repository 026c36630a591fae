// Coins for withdrawn items: what a compensation record counts and takes back, the receipts, the
// refund screen and its payment, once, whatever happens in between.
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "garage/CarPricesRemote.h"
#include "garage/menu/GuiRefundUser.h"
#include "garage/menu/RefundUserElement.h"
#include "garage/menu/UserRefound.h"
#include "tests/garage/menu/MenuWorld.h"
#include "ui/GuiExit.h"
#include "vehicle/CarAccesories.h"
#include "engine/core/Template.h"
#include "ui/GuiManager.h"

namespace menutest {
namespace {

using engine::PlayerPrefs;

// Stores a product as bought, as a player's data has it: withdrawn items are no longer in the
// catalogue, only in the stored settings.
void StoreBought(const std::string& id) { PlayerPrefs::SetString("prd" + id + "Stock", "1"); }
bool StoredBought(const std::string& id) { return PlayerPrefs::GetString("prd" + id + "Stock", "0") != "0"; }

// carBeetle withdrawn with two spoilers of 1000 silver each (neither is in its catalogue any more).
CarRefoundData WithdrawnBeetle() {
    CarRefoundData data;
    data.carType = eCar::carBeetle;
    data._carRefound = true;
    data._spoilerData = {{7, StorePrice(eCurrency::coin1, 1000)}, {8, StorePrice(eCurrency::coin1, 1000)}};
    return data;
}

// Only gold: a paint of the starter car at 15 gold.
CarRefoundData GoldPaintOfGolf() {
    CarRefoundData data;
    data.carType = eCar::carGolf;
    data._paintData = {{9, StorePrice(eCurrency::coin2, 15)}};
    return data;
}

class RefundWorld : public MenuWorld {
protected:
    // The menu over the data stored so far, with these compensation records, and the Beetle's
    // price entry at 20 gold.
    void Open(std::vector<CarRefoundData> records) {
        StartWorld();
        Load("SceneMenu", 1);
        ASSERT_NE(UserRefound::Instance(), nullptr);
        UserRefound::Instance()->_refoundData = std::move(records);
        CarPricesRemote prices;
        prices.SetBuiltInPrices({CarPrice(eCar::carBeetle, eCurrency::coin2, 20), CarPrice(eCar::carGolf, eCurrency::coin1, 0)});
        Store()->RemoteCarsPrices() = prices;
        Step(10);
    }
    static float Gold() { return Store()->FindCurrency(eCurrency::coin2)->stock(); }
    static int Rows() {
        engine::GameObject* list = Find("GuiRefundUser/Panel/List/Content");
        return list ? static_cast<int>(list->transform()->childCount()) : -1;
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text && object->activeInHierarchy() ? text->text : "<hidden>";
    }
};

}  // namespace

TEST_F(RefundWorld, AWithdrawnCarReturnsItsPriceAndItsItemsOnce) {
    StoreBought("carBeetle");
    StoreBought("carBeetleSP7");
    StoreBought("carBeetleSP8");
    Configuration::Instance().Car.setSpoiler(eCar::carBeetle, 8);
    world.reset();

    // Counting changes nothing, however often.
    Open({});
    const CarRefoundData beetle = WithdrawnBeetle();
    const CarRefoundData::Total expected{{"silver", 2000}, {"gold", 20}, {"accesories", 2}};
    EXPECT_EQ(beetle.Refound(*Store(), CarRefoundData::Mode::Count), expected);
    EXPECT_EQ(beetle.Refound(*Store(), CarRefoundData::Mode::Count), expected);
    EXPECT_TRUE(StoredBought("carBeetleSP7"));
    world.reset();

    // The menu opens the refund screen and pays it: one row, the totals behind their coins.
    Open({WithdrawnBeetle()});
    const float silver = Silver(), gold = Gold();
    ASSERT_TRUE(GuiRefundUser::IsOpen());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(TextAt("GuiRefundUser/Panel/Totals/Silver"), "<sprite=0> 2000");
    EXPECT_EQ(TextAt("GuiRefundUser/Panel/Totals/Gold"), "<sprite=1> 20");
    EXPECT_EQ(GuiRefundUser::Description(UserRefound::RefundReceipt(eCar::carBeetle, true, 2, 20, 2000)),
              Configuration::GetLanguageValue("lbl_refunded_car") + " - " +
                  Configuration::FillLanguageValue("lbl_refunded_customizations", "2"));
    EXPECT_FALSE(StoredBought("carBeetleSP7"));
    EXPECT_FALSE(StoredBought("carBeetleSP8"));
    EXPECT_TRUE(StoredBought("carBeetle")) << "the car itself stays owned";
    EXPECT_EQ(Configuration::Instance().Car.getSpoiler(eCar::carBeetle), 0) << "the saved spoiler was withdrawn";
    EXPECT_EQ(PlayerPrefs::GetInt(UserRefound::MarkKey(eCar::carBeetle)), 1);
    EXPECT_TRUE(Press("GuiRefundUser/Panel/BtnOk"));
    Step(3);
    EXPECT_FALSE(GuiRefundUser::IsOpen());
    EXPECT_FALSE(UserRefound::Instance()->CheckRefound()) << "nothing left to pay";
    world.reset();

    // The next start skips the car: no screen, the coins stay as they were.
    StoreBought("carBeetleSP7");  // even if an old copy of the data came back
    Open({WithdrawnBeetle()});
    EXPECT_FALSE(GuiRefundUser::IsOpen());
    EXPECT_TRUE(UserRefound::Instance()->Receipts().empty());
    EXPECT_FLOAT_EQ(Silver(), silver);
    EXPECT_FLOAT_EQ(Gold(), gold);
    world.reset();

    // A later release withdraws more: its receipt is paid although a screen was paid before.
    StoreBought("carGolfPA9");
    Open({WithdrawnBeetle(), GoldPaintOfGolf()});
    ASSERT_TRUE(GuiRefundUser::IsOpen());
    EXPECT_EQ(Rows(), 1);
    EXPECT_FLOAT_EQ(Gold(), gold + 15.0f);
    EXPECT_FLOAT_EQ(Silver(), silver);
}

TEST_F(RefundWorld, GoldOnlyHidesTheSilverTexts) {
    StoreBought("carGolfPA9");
    world.reset();
    Open({GoldPaintOfGolf()});
    ASSERT_TRUE(GuiRefundUser::IsOpen());
    EXPECT_EQ(TextAt("GuiRefundUser/Panel/Totals/Silver"), "<hidden>");
    EXPECT_EQ(TextAt("GuiRefundUser/Panel/Totals/Gold"), "<sprite=1> 15");
    EXPECT_EQ(RefundUserElement::CoinText(1, 15), "<sprite=1> 15");

    // The back key closes the screen, and only the screen: the menu's exit popup stays shut.
    Inject([](engine::Input& in) { in.InjectKey(engine::kBackKey, true); });
    Step();
    Inject([](engine::Input& in) { in.InjectKey(engine::kBackKey, false); });
    Step(3);
    EXPECT_FALSE(GuiRefundUser::IsOpen());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<GuiExit>(), nullptr);
}

// A process that ends after the receipts were counted but before the screen opened pays at its next
// start, exactly once; nothing is owned is never counted nor marked.
TEST_F(RefundWorld, AnEndBeforePayingPaysOnceOnTheNextStart) {
    StoreBought("carGolfPA9");
    world.reset();
    StartWorld();
    Load("SceneMenu", 0);
    UserRefound::Instance()->_refoundData = {GoldPaintOfGolf(), WithdrawnBeetle()};
    UserRefound::Instance()->LoadReceipts();
    ASSERT_EQ(UserRefound::Instance()->Receipts(),
              (std::vector<UserRefound::RefundReceipt>{UserRefound::RefundReceipt(eCar::carGolf, false, 1, 15, 0)}))
        << "the Beetle is not owned: no receipt";
    world.reset();  // the end, before the menu's first popup
    EXPECT_TRUE(StoredBought("carGolfPA9")) << "nothing was taken before paying";
    EXPECT_FALSE(PlayerPrefs::HasKey(UserRefound::MarkKey(eCar::carGolf)));

    Open({GoldPaintOfGolf(), WithdrawnBeetle()});
    EXPECT_TRUE(GuiRefundUser::IsOpen());
    EXPECT_EQ(Rows(), 1);
    const float gold = Gold();
    EXPECT_FALSE(StoredBought("carGolfPA9"));
    EXPECT_FALSE(PlayerPrefs::HasKey(UserRefound::MarkKey(eCar::carBeetle))) << "an unowned car leaves no mark";
    world.reset();
    Open({GoldPaintOfGolf(), WithdrawnBeetle()});
    EXPECT_FALSE(GuiRefundUser::IsOpen());
    EXPECT_FLOAT_EQ(Gold(), gold);
}

// The authoring step over the starter car's template: every item but the first of each list, its
// position as the key, its first price.
TEST_F(RefundWorld, TheAuthoringStepListsEveryItemButTheFirst) {
    Load("SceneMenu", 1);
    engine::GameObject* car = engine::Template::Load("cars/carGolf.json")->Instantiate();
    ASSERT_NE(car, nullptr);
    const CarAccesories* look = car->GetComponent<CarAccesories>();
    ASSERT_NE(look, nullptr);
    CarRefoundData data;
    data._spoilerData = {{5, StorePrice(eCurrency::coin2, 1)}};  // replaced, not added to
    data.SetValuesViaEditor(*look);
    const auto check = [](const auto& items, const std::vector<CarRefoundData::AccesoryData>& listed) {
        ASSERT_EQ(listed.size(), items.empty() ? 0 : items.size() - 1);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i]._id, static_cast<int>(i + 1));
            EXPECT_EQ(listed[i].storePrice.Price(), items[i + 1]._storePrices.front().Price());
        }
    };
    check(look->Paints(), data._paintData);
    check(look->Spoilers(), data._spoilerData);
    check(look->Exhausts(), data._exhaustData);
    check(look->Wheels(), data._wheelData);  // the wheel skins: none on a car with wheel objects
}

}  // namespace menutest
