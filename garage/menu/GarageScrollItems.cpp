/*
 * Runs the garage's lists of categories, paints, parts and upgrade kits: it opens them, previews a
 * pick on the shown car and buys it. A show method sets _customType, which picks the layout, and
 * LoadItemsAnimated sets _accesoryType, which picks the content; Update slides the panel and calls
 * GenerateItems halfway. Picks go through selectAccesory or SetUpgradeValues, which leave the pick
 * in _accesoryIndex for the buy methods. After a purchase the store's callback equips the item and
 * runs the selection again. UpdateValues has to supply a car first, since without one selecting
 * and buying do nothing.
 */
#include "garage/menu/GarageScrollItems.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "core/LevelUpgradeResolve.h"
#include "core/Logger.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/StoredCounter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/ButtonPriceAccesory.h"
#include "garage/FeedbackAccesoriesController.h"
#include "garage/GiftManager.h"
#include "garage/MyStore.h"
#include "garage/menu/AccesoryItemGeneric.h"
#include "garage/menu/AccesoryItemPaint.h"
#include "garage/menu/AccesoryItemUpgrades.h"
#include "garage/menu/CategoryItem.h"
#include "garage/menu/GaragePaintUIAnim.h"
#include "garage/menu/GuiCarStatsBars.h"
#include "garage/menu/UpgradesLevelManage.h"
#include "platform/AnalyticsUtils.h"
#include "ui/GuiManager.h"
#include "ui/TutorialButtonPosition.h"
#include "vehicle/CarAccesories.h"
#include "vehicle/CarUpgrades.h"

namespace {

constexpr const char* kClass = "GarageScrollItems";
constexpr const char* kPurchaseCounter = "AnalyticsPromedioCompras";

std::string Lower(std::string text) {
    // tolower needs a value that fits an unsigned char, so a negative char from a non-ASCII name
    // is converted first.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A part brings no picture name of its own: its object's name in lower case serves, so SpoilerGT
// becomes spoilergt. An empty Ref gives an empty name.
std::string ObjectPicture(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* go = object.Get();
    return go ? Lower(go->name()) : std::string();
}

std::string KitName(eUpgradeIndex kit) {
    switch (kit) {
        case eUpgradeIndex::UpgradeSpeed: return "UpgradeSpeed";
        case eUpgradeIndex::UpgradeAcceleration: return "UpgradeAcceleration";
        case eUpgradeIndex::UpgradeGrip: return "UpgradeGrip";
        case eUpgradeIndex::UpgradeRace: return "UpgradeRace";
    }
    return "";
}

// Besides the log, LoadCategories passes these strings as the category pictures, so they are more
// than display text.
const char* KindName(eAccesory kind) {
    switch (kind) {
        case eAccesory::paint: return "paint";
        case eAccesory::spoiler: return "spoiler";
        case eAccesory::exhaust: return "exhaust";
        case eAccesory::wheel: return "wheel";
        case eAccesory::upgradeKit: return "upgradeKit";
        case eAccesory::none: return "none";
    }
    return "none";
}

eUpgradeLevel Next(eUpgradeLevel level) {
    // Stops at Level3, so the step after the last level is that level again. Callers that must not
    // sell it twice test for Level3 themselves.
    return static_cast<eUpgradeLevel>(std::min(static_cast<int>(level) + 1, static_cast<int>(eUpgradeLevel::Level3)));
}

// The spend event of a purchase, then the badges, which the new balance and item may change.
void ReportSpend(KvLib::Store::TransactionVirtual& transaction) {
    const auto& product = transaction.product();
    const auto& currency = transaction.exchange();
    AnalyticsUtils::SendSpendVirtualCurrency(product ? product->id() : std::string(), currency ? currency->id() : std::string(),
                                             transaction.price());
    FeedbackAccesoriesController::SetAccesoriesFeedback();
}

MyStore* Store() {
    MyStore* store = MyStore::Instance();
    // Runs on each call before the store is handed out, so that a product lookup right after it
    // works on a loaded store.
    if (store) store->BuildAndLoad();
    return store;
}

// Items returns a reference, so the answer for a kind without a layout needs an object that
// outlives the call.
const std::vector<engine::Ref<AccesoryItemBase>> kNoItems;

}  // namespace

void GarageScrollItems::Reflect(engine::TypeBuilder<GarageScrollItems>& type) {
    type.Field("_GuiCarStatsBars", &GarageScrollItems::_GuiCarStatsBars)
        .Field("_paintUIAnim", &GarageScrollItems::_paintUIAnim)
        .Field("_textBuyCoins", &GarageScrollItems::_textBuyCoins)
        .Field("_backButton", &GarageScrollItems::_backButton)
        .Field("_parent", &GarageScrollItems::_parent)
        .Field("_customSettings", &GarageScrollItems::_customSettings)
        .Field("_scrollAnimTime", &GarageScrollItems::_scrollAnimTime)
        .Method("BackPressed", &GarageScrollItems::BackPressed)
        .Method("showUpgradeItems", &GarageScrollItems::showUpgradeItems)
        .Method("showWheelsItems", &GarageScrollItems::showWheelsItems)
        .Method("showPaintItems", &GarageScrollItems::showPaintItems)
        .Method("showExhaustItems", &GarageScrollItems::showExhaustItems)
        .Method("showSpoilersItems", &GarageScrollItems::showSpoilersItems)
        .Method("BuyUpgrade", &GarageScrollItems::BuyUpgrade)
        .Method("buyAccesory", &GarageScrollItems::buyAccesory);
}

void GarageScrollItems::Start() { Init(); }

void GarageScrollItems::Init() {
    // Start and UpdateValues both come here, in either order. A second pass would add the buy
    // listener again, so one press would buy twice, and could read the panel's height in mid-slide
    // as its resting place.
    if (_initialized) return;
    _initialized = true;
    _customType = ecustomizationType::Categories;
    // Until the first build both indexes point at the category layout, so GenerateItems has the
    // right list to clear. With several such layouts the last one wins.
    for (std::size_t i = 0; i < _customSettings.size(); ++i)
        if (_customSettings[i].customizationType == ecustomizationType::Categories) _actualSetting = _categorySettings = i;
    if (engine::RectTransform* panel = _parent.Get()) {
        _startHeightParent = panel->anchoredPosition.y;
        // Stretched panels have no size of their own until laid out: the layout's height then.
        const float height = panel->rect().height > 0.0f ? panel->rect().height : panel->sizeDelta.y;
        // The hidden position is one panel height lower in y: at rest on 0 and 300 high, it is
        // -300.
        _finalHeightParent = _startHeightParent - height;
    }
    _scroll = GetComponentInChildren<engine::ScrollRect>(true);
    // The panel's buy button buys what the open list sells.
    if (ButtonPriceAccesory* price = _textBuyCoins.Get())
        if (auto* button = price->GetComponent<engine::Button>()) {
            // The listener keeps a Ref and looks it up on each press, so a press that no longer
            // finds the panel does nothing. The listeners on the list items do the same.
            engine::Ref<GarageScrollItems> self(this);
            button->onClick.AddListener([self] {
                if (GarageScrollItems* panel = self.Get()) panel->PanelBuyPressed();
            });
        }
}

// Points into _customSettings, so the result holds only while that vector is not resized. Null
// when no layout has this kind.
GarageScrollItems::CustomizationSettings* GarageScrollItems::Setting(ecustomizationType kind) {
    for (auto& setting : _customSettings)
        if (setting.customizationType == kind) return &setting;
    return nullptr;
}

const std::vector<engine::Ref<AccesoryItemBase>>& GarageScrollItems::Items(ecustomizationType kind) const {
    for (const auto& setting : _customSettings)
        if (setting.customizationType == kind) return setting.accesoryList;
    return kNoItems;
}

eCar GarageScrollItems::Car() const {
    const CarAccesories* look = _carAccesories.Get();
    // eCar::max stands for no car on show; methods that need a car test for it and return.
    return look ? look->CarType() : eCar::max;
}

// False covers three cases: no store, a product the store does not list, and one not yet bought.
// So an item missing from the store can be previewed but is not saved.
bool GarageScrollItems::Bought(eAccesory kind, int key) const {
    const MyStore* store = MyStore::Instance();
    const auto product = store ? store->FindAccesory(Car(), kind, key) : nullptr;
    return product && product->IsBought();
}

bool GarageScrollItems::HasKind(eAccesory kind) const {
    const CarAccesories* look = _carAccesories.Get();
    const CarUpgrades* kits = _carUpgrades.Get();
    switch (kind) {
        case eAccesory::paint: return look && !look->Paints().empty();
        case eAccesory::spoiler: return look && !look->Spoilers().empty();
        case eAccesory::exhaust: return look && !look->Exhausts().empty();
        // A car keeps its wheels either as objects or as skins, and DetailedWheels tells which
        // list counts.
        case eAccesory::wheel: return look && (look->DetailedWheels() ? !look->WheelsGO().empty() : !look->Wheels().empty());
        case eAccesory::upgradeKit: return kits && !kits->Upgrades().empty();
        // The category row needs no parts, so it counts as present for any car.
        case eAccesory::none: return true;
    }
    return false;
}

// ---- the car on show --------------------------------------------------------------------------

void GarageScrollItems::UpdateValues(CarAccesories* accesories, CarUpgrades* upgrades) {
    Init();
    _carAccesories = accesories;
    _carUpgrades = upgrades;
    const eCar car = Car();
    // With no look there is no car: the Refs are already replaced, but the open list stays as it
    // is.
    if (car == eCar::max) return;
    _installedUpgradesIndexs = LevelUpgradeResolve::NodeMaxLevelEquipped(car);
    _showedUpgradesIndexs = _installedUpgradesIndexs;
    if (GuiCarStatsBars* stats = _GuiCarStatsBars.Get()) stats->SetCar(upgrades, _installedUpgradesIndexs, _showedUpgradesIndexs);
    if (upgrades) upgrades->SetUpgrades(_installedUpgradesIndexs);
    // The open list is rebuilt for the new car if that car has such parts; else the panel returns
    // to the categories. Keeping the spoiler list up for a car without spoilers would show an
    // empty panel.
    if (HasKind(_accesoryType)) LoadItemsAnimated(_accesoryType);
    else BackPressed();
}

// ---- opening lists ------------------------------------------------------------------------------

void GarageScrollItems::showUpgradeItems() {
    // _customType changes at once but _actualSetting only in GenerateItems, so the list on screen
    // can still be found and cleared at the midpoint of the slide.
    _customType = ecustomizationType::Upgrades;
    if (GuiCarStatsBars* stats = _GuiCarStatsBars.Get()) stats->EnterStatsBar();
    LoadItemsAnimated(eAccesory::upgradeKit);
    OnCategoryEnter.Invoke(eAccesory::upgradeKit);
}

void GarageScrollItems::showWheelsItems() {
    // Wheels, exhausts and spoilers share one layout; _accesoryType alone tells them apart.
    _customType = ecustomizationType::Accesories;
    LoadItemsAnimated(eAccesory::wheel);
    OnCategoryEnter.Invoke(eAccesory::wheel);
}

void GarageScrollItems::showExhaustItems() {
    _customType = ecustomizationType::Accesories;
    LoadItemsAnimated(eAccesory::exhaust);
    OnCategoryEnter.Invoke(eAccesory::exhaust);
}

void GarageScrollItems::showSpoilersItems() {
    _customType = ecustomizationType::Accesories;
    LoadItemsAnimated(eAccesory::spoiler);
    OnCategoryEnter.Invoke(eAccesory::spoiler);
}

void GarageScrollItems::showPaintItems() {
    // A second press while the paint list is open or on its way would fire the enter transition
    // again without an exit in between.
    if (_customType == ecustomizationType::Paints) return;
    _customType = ecustomizationType::Paints;
    if (GaragePaintUIAnim* anim = _paintUIAnim.Get()) anim->EnterSelectorPaints();
    LoadItemsAnimated(eAccesory::paint);
    OnCategoryEnter.Invoke(eAccesory::paint);
}

void GarageScrollItems::BackPressed() {
    _customType = ecustomizationType::Categories;
    LoadItemsAnimated(eAccesory::none);
    OnCategoryEnter.Invoke(eAccesory::none);
}

// ---- the switch animation -----------------------------------------------------------------------

void GarageScrollItems::LoadItemsAnimated(eAccesory kind) {
    // Compares the kind being left with the new one, so it must run before _accesoryType is
    // overwritten. Reloading the same kind, as on a change of car, fires no exit.
    if (_accesoryType == eAccesory::paint && kind != eAccesory::paint)
        if (GaragePaintUIAnim* anim = _paintUIAnim.Get()) anim->ExitSelectorPaints();
    if (_accesoryType == eAccesory::upgradeKit && kind != eAccesory::upgradeKit)
        if (GuiCarStatsBars* stats = _GuiCarStatsBars.Get()) stats->ExitStatsBar();
    _accesoryType = kind;
    // Replaces a build still waiting, so two changes before the midpoint build once, and
    // GenerateItems reads the kind and layout as they are when it runs.
    _loadAction = [this] { GenerateItems(); };
    // A change during a switch keeps its time: before the midpoint it builds there, after it the
    // next frame builds.
    _stateAnimScroll = StateAnimScroll::DownSide;
}

void GarageScrollItems::Update() {
    if (_stateAnimScroll == StateAnimScroll::Idle) return;
    _time += engine::Time::deltaTime();
    // The floor keeps the divisions below valid when the time is set to zero; the switch then
    // takes about a frame.
    const float length = std::max(_scrollAnimTime, 1e-4f);
    if (_stateAnimScroll == StateAnimScroll::DownSide && _time >= length / 2.0f) {
        // Emptied before it runs, so one request builds once. With a time of 0.4 the build comes
        // at 0.2, and a single long frame of 0.5 builds and finishes the switch in the same
        // Update.
        if (auto build = std::exchange(_loadAction, nullptr)) build();
        _stateAnimScroll = StateAnimScroll::UpSide;
    }
    if (engine::RectTransform* panel = _parent.Get()) {
        float& y = panel->anchoredPosition.y;
        // Each frame covers a share of the gap that is left, not of the whole way. With a time of
        // 0.4 the share at 0.1 is 0.1 / 0.4 = 0.25, and on the way up at 0.3 it is (0.3 - 0.2) /
        // 0.4 = 0.25.
        if (_stateAnimScroll == StateAnimScroll::DownSide)
            y += (_finalHeightParent - y) * std::clamp(_time / length, 0.0f, 1.0f);
        else
            y += (_startHeightParent - y) * std::clamp((_time - length / 2.0f) / length, 0.0f, 1.0f);
    }
    // The share reaches only about a half by the end, so the panel is put exactly at rest here.
    // _time is cleared here too, because LoadItemsAnimated does not reset it.
    if (_time > length) {
        _stateAnimScroll = StateAnimScroll::Idle;
        _time = 0.0f;
        if (engine::RectTransform* panel = _parent.Get()) panel->anchoredPosition.y = _startHeightParent;
    }
}

// ---- building the lists -------------------------------------------------------------------------

void GarageScrollItems::ClearList(CustomizationSettings& setting) {
    // The Refs are dropped right after Destroy, and the holder stays hidden until GenerateItems or
    // LoadCategories shows it again.
    for (auto& item : setting.accesoryList)
        if (AccesoryItemBase* button = item.Get()) engine::Object::Destroy(button->gameObject());
    setting.accesoryList.clear();
    if (engine::RectTransform* holder = setting.holder.Get()) holder->gameObject()->SetActive(false);
}

void GarageScrollItems::RevertUnAppliedCustomization() {
    CarAccesories* look = _carAccesories.Get();
    const eCar car = Car();
    if (!look || car == eCar::max) return;
    // Takes off what was only tried on: selectAccesory saves owned items alone, so the saved
    // choices are the ones to put back on the car.
    const CarConfigurations& saved = Configuration::Instance().Car;
    look->SetPaint(saved.getPaint(car));
    look->SetWheel(saved.getWheel(car));
    look->SetSpoiler(saved.getSpoiler(car));
    look->SetExhaust(saved.getExhaust(car));
    // _accesoryType is already the kind being opened, so this part runs on entering the kit list,
    // not on leaving it. Shown and installed levels start out equal, and selecting a kit makes
    // them differ if need be.
    if (_accesoryType != eAccesory::upgradeKit) return;
    _installedUpgradesIndexs = LevelUpgradeResolve::NodeMaxLevelEquipped(car);
    CarUpgrades* kits = _carUpgrades.Get();
    if (kits) kits->CalcUpgrades(_installedUpgradesIndexs);
    _showedUpgradesIndexs = _installedUpgradesIndexs;
    if (GuiCarStatsBars* stats = _GuiCarStatsBars.Get()) stats->SetCar(kits, _installedUpgradesIndexs, _showedUpgradesIndexs);
    if (kits) kits->SetUpgrades(_installedUpgradesIndexs);
}

void GarageScrollItems::GenerateItems() {
    ++_builds;
    // _actualSetting still names the outgoing list. The category row is cleared as well because
    // the paint list shows it beside the paints; when both are the same layout, the second call
    // finds it empty.
    if (CustomizationSettings* shown = _actualSetting < _customSettings.size() ? &_customSettings[_actualSetting] : nullptr)
        ClearList(*shown);
    if (CustomizationSettings* row = Setting(ecustomizationType::Categories)) ClearList(*row);
    RevertUnAppliedCustomization();

    CustomizationSettings* setting = nullptr;
    for (std::size_t i = 0; i < _customSettings.size(); ++i)
        if (_customSettings[i].customizationType == _customType) {
            // From here on _actualSetting is the incoming list; updateItems and the next clear
            // depend on it.
            _actualSetting = i;
            setting = &_customSettings[i];
        }
    if (!setting) return;
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        // A layout that does not scroll leaves the ScrollRect without content, and StopMovement
        // keeps the swing of the last list from carrying over into the new one.
        if (setting->scrolleable) scroll->content = setting->holder;
        else scroll->content.Reset();
        scroll->StopMovement();
    }
    if (engine::RectTransform* holder = setting->holder.Get()) holder->gameObject()->SetActive(true);
    if (engine::RectTransform* panel = _parent.Get()) {
        panel->anchorMin = {setting->_anchorMin, 0.0f};
        panel->anchorMax = {setting->_anchorMax, 1.0f};
    }
    if (engine::GameObject* back = _backButton.Get()) back->SetActive(setting->backButton);
    // The panel's buy button sells from lists only.
    if (ButtonPriceAccesory* price = _textBuyCoins.Get()) price->gameObject()->SetActive(_accesoryType != eAccesory::none);

    switch (_accesoryType) {
        case eAccesory::paint:
            LoadAccesories(*setting, eAccesory::paint);
            if (!setting->accesoryList.empty())
                if (AccesoryItemBase* first = setting->accesoryList.front().Get()) selectAccesory(eAccesory::paint, first->Index());
            LoadCategories();
            // false marks the paint category as chosen without pressing it: the list it leads to
            // is the one being built.
            UpdateCategory(eAccesory::paint, false);
            break;
        case eAccesory::spoiler:
        case eAccesory::exhaust:
        case eAccesory::wheel:
            LoadAccesories(*setting, _accesoryType);
            // Puts the list back to its beginning, since the shared holder keeps the offset to
            // which an earlier list was scrolled.
            if (engine::RectTransform* holder = setting->holder.Get()) holder->anchoredPosition.x = 0.0f;
            break;
        case eAccesory::upgradeKit:
            LoadUpgrades(*setting);
            // Kits open with the first one selected, which also shows its level panel and puts the
            // kit into _accesoryIndex for the panel's buy button.
            if (!setting->accesoryList.empty())
                if (auto* first = dynamic_cast<AccesoryItemUpgrades*>(setting->accesoryList.front().Get())) SetUpgradeValues(first);
            break;
        case eAccesory::none: LoadCategories(); break;
    }
    if (Car() != eCar::max) FeedbackAccesoriesController::SetCar(Car());
}

AccesoryItemBase* GarageScrollItems::CreateItem(CustomizationSettings& setting) {
    engine::RectTransform* holder = setting.holder.Get();
    if (!holder || setting.itemTemplate.empty()) return nullptr;
    engine::GameObject* object = engine::Template::Instantiate(setting.itemTemplate, holder->transform());
    AccesoryItemBase* item = object ? object->GetComponent<AccesoryItemBase>() : nullptr;
    // A template without an item component would otherwise leave a stray object in the holder.
    // Callers skip the entry on null.
    if (!item && object) engine::Object::Destroy(object);
    return item;
}

void GarageScrollItems::PlaceItem(CustomizationSettings& setting, AccesoryItemBase* item, eAccesory kind) {
    const eCar car = Car();
    // Reads Index and IsBuyed, so the item must have had setValues before it gets here.
    item->SetSelectedText(item->Index() == Configuration::Instance().Car.getAccesory(car, kind), item->IsBuyed());
    item->SetSelectionImage(false);
    item->gameObject()->SetActive(true);
    setting.accesoryList.emplace_back(item);
}

void GarageScrollItems::LoadAccesories(CustomizationSettings& setting, eAccesory kind) {
    CarAccesories* look = _carAccesories.Get();
    if (!look) return;
    const eCar car = Car();
    // Paints, parts, wheel objects and wheel skins are four different types; reduced to these
    // fields they can share the loop that builds the buttons.
    struct Entry {
        int key;
        StorePrice price;
        std::string picture;
        engine::Color colour;
        PaintType paint = PaintType::Color;
    };
    std::vector<Entry> entries;
    auto first = [](const std::vector<StorePrice>& prices) { return prices.empty() ? StorePrice{} : prices.front(); };
    switch (kind) {
        case eAccesory::paint:
            // All paints use one picture name and differ by colour and type, so only these entries
            // carry values of their own for both.
            for (const CarPaint& p : look->Paints()) entries.push_back({p.key, first(p._storePrices), "carPaint", p._color, p.type});
            break;
        case eAccesory::spoiler:
            for (const CarAccesory& s : look->Spoilers())
                entries.push_back({s.key, first(s._storePrices), ObjectPicture(s._accesory), engine::Color::White()});
            break;
        case eAccesory::exhaust:
            for (const CarAccesory& s : look->Exhausts())
                entries.push_back({s.key, first(s._storePrices), ObjectPicture(s._accesory), engine::Color::White()});
            break;
        case eAccesory::wheel:
            // A skin takes its picture name from its texture file: wheels/Rim_02.png gives rim_02.
            // A wheel object carries the name itself.
            if (look->DetailedWheels())
                for (const CarWheelObject& w : look->WheelsGO())
                    entries.push_back({w.key, first(w._storePrices), w.imgName, engine::Color::White()});
            else
                for (const CarWheelSkin& w : look->Wheels())
                    entries.push_back({w.key, first(w._storePrices), Lower(std::filesystem::path(w._skin.path).stem().string()),
                                       engine::Color::White()});
            break;
        default: return;
    }
    engine::Ref<GarageScrollItems> self(this);
    for (const Entry& entry : entries) {
        AccesoryItemBase* item = CreateItem(setting);
        if (!item) continue;
        // The generic item can stand for a spoiler, an exhaust or a wheel, so it has to be told
        // which kind it is.
        if (auto* generic = dynamic_cast<AccesoryItemGeneric*>(item)) generic->_accesoryType = kind;
        item->setValues(entry.key, entry.price, Bought(kind, entry.key), entry.picture, entry.colour);
        if (auto* paint = dynamic_cast<AccesoryItemPaint*>(item)) paint->SetPaintType(entry.paint, entry.colour);
        if (GiftManager::Instance().Exist(car, kind, entry.key)) item->GiftValuesLoad(car, kind);
        engine::Ref<AccesoryItemBase> ref(item);
        if (engine::Button* button = item->ItemButton())
            button->onClick.AddListener([self, ref] {
                if (GarageScrollItems* panel = self.Get())
                    if (AccesoryItemBase* it = ref.Get()) panel->OnSelectAccesory(it);
            });
        if (engine::Button* buy = item->BuyButton())
            buy->onClick.AddListener([self, ref] {
                GarageScrollItems* panel = self.Get();
                AccesoryItemBase* it = ref.Get();
                if (!panel || !it) return;
                // buyAccesory buys the selection, not the pressed item, so an unselected item is
                // selected first.
                if (!it->IsSelected()) panel->OnSelectAccesory(it);
                panel->buyAccesory();
            });
        PlaceItem(setting, item, kind);
    }
}

void GarageScrollItems::LoadUpgrades(CustomizationSettings& setting) {
    CarUpgrades* kits = _carUpgrades.Get();
    if (!kits) return;
    const eCar car = Car();
    MyStore* store = Store();
    engine::Ref<GarageScrollItems> self(this);
    for (const CarUpgrade& kit : kits->Upgrades()) {
        auto* item = dynamic_cast<AccesoryItemUpgrades*>(CreateItem(setting));
        if (!item) continue;
        if (UpgradesLevelManage* levels = item->LevelPanel()) {
            levels->Init(car, kit._upgradeIndex);
            // Hidden for each kit until SetUpgradeValues shows the panel of the one selected.
            levels->gameObject()->SetActive(false);
        }
        item->SetCar(car);
        // Level and price from the kit's own entry are a first fill; selecting the kit replaces
        // them with those of its next level.
        const auto product = store ? store->FindUpgradeLevel(car, kit._upgradeIndex, kit._level) : nullptr;
        const StorePrice price = kit._storePrices.empty() ? StorePrice{} : kit._storePrices.front();
        item->setValues(static_cast<int>(kit._upgradeIndex), price, product && product->IsBought(), Lower(KitName(kit._upgradeIndex)),
                        engine::Color::White());
        engine::Ref<AccesoryItemUpgrades> ref(item);
        if (engine::Button* button = item->ItemButton())
            button->onClick.AddListener([self, ref] {
                if (GarageScrollItems* panel = self.Get())
                    if (AccesoryItemUpgrades* it = ref.Get()) panel->OnSelectUpgrade(it);
            });
        if (engine::Button* buy = item->BuyButton())
            buy->onClick.AddListener([self, ref] {
                GarageScrollItems* panel = self.Get();
                AccesoryItemUpgrades* it = ref.Get();
                if (!panel || !it) return;
                if (!it->IsSelected()) panel->OnSelectUpgrade(it);
                panel->BuyUpgrade();
            });
        PlaceItem(setting, item, eAccesory::upgradeKit);
    }
}

void GarageScrollItems::LoadCategories() {
    CustomizationSettings* row = Setting(ecustomizationType::Categories);
    if (!row) return;
    const CarUpgrades* kits = _carUpgrades.Get();
    const bool tutorial = Configuration::Instance().GetTutorialState() == eTutorialState::gogarage;
    engine::Ref<GarageScrollItems> self(this);
    for (eAccesory kind : {eAccesory::upgradeKit, eAccesory::wheel, eAccesory::exhaust, eAccesory::spoiler, eAccesory::paint}) {
        // Upgrades need at least two kits to get a category: a car with one kit shows none, though
        // HasKind accepts it. The other kinds need one entry.
        if (kind == eAccesory::upgradeKit ? !(kits && kits->Upgrades().size() >= 2) : !HasKind(kind)) continue;
        auto* item = dynamic_cast<CategoryItem*>(CreateItem(*row));
        if (!item) continue;
        item->_type = kind;
        item->setValues(static_cast<int>(kind), StorePrice{}, true, KindName(kind), engine::Color::White());
        switch (kind) {
            case eAccesory::upgradeKit: item->_goCategory = [self] { if (auto* p = self.Get()) p->showUpgradeItems(); }; break;
            case eAccesory::wheel: item->_goCategory = [self] { if (auto* p = self.Get()) p->showWheelsItems(); }; break;
            case eAccesory::exhaust: item->_goCategory = [self] { if (auto* p = self.Get()) p->showExhaustItems(); }; break;
            case eAccesory::spoiler: item->_goCategory = [self] { if (auto* p = self.Get()) p->showSpoilersItems(); }; break;
            default: item->_goCategory = [self] { if (auto* p = self.Get()) p->showPaintItems(); }; break;
        }
        item->SetSelectionImage(false);
        if (kind != eAccesory::upgradeKit) {
            // If the shared template brings a tutorial marker, taking it off the others leaves the
            // upgrade category as the only one with it.
            if (auto* marker = item->GetComponent<TutorialButtonPosition>()) engine::Object::Destroy(marker);
        } else if (tutorial) {
            item->ShowSelected();
            item->AccesoryItemBase::SetSelectionImage(false);
        }
        engine::Ref<CategoryItem> ref(item);
        if (engine::Button* button = item->ItemButton())
            button->onClick.AddListener([self, ref] {
                if (GarageScrollItems* panel = self.Get())
                    if (CategoryItem* it = ref.Get()) panel->OnSelectCategory(it);
            });
        item->gameObject()->SetActive(true);
        row->accesoryList.emplace_back(item);
    }
    // For the paint list, GenerateItems has shown only the paints' holder, while ClearList hid
    // this one.
    if (engine::RectTransform* holder = row->holder.Get()) holder->gameObject()->SetActive(true);
}

// ---- selecting ------------------------------------------------------------------------------------

void GarageScrollItems::OnSelectCategory(CategoryItem* item) {
    if (item) UpdateCategory(item->_type, true);
}

void GarageScrollItems::UpdateCategory(eAccesory kind, bool pressed) {
    CustomizationSettings* row = Setting(ecustomizationType::Categories);
    if (!row) return;
    // Copied first: the pressed category's action rebuilds the row.
    const auto items = row->accesoryList;
    for (const auto& ref : items) {
        auto* item = dynamic_cast<CategoryItem*>(ref.Get());
        if (!item || item->_type != kind) continue;
        if (pressed) item->SetSelectionImage(true);
        else item->ShowSelected();
        return;
    }
}

void GarageScrollItems::OnSelectAccesory(AccesoryItemBase* item) {
    if (item) selectAccesory(_accesoryType, item->Index());
}

void GarageScrollItems::ShowPanelPrice(const std::optional<StorePrice>& price) {
    ButtonPriceAccesory* label = _textBuyCoins.Get();
    if (!label) return;
    auto* button = label->GetComponent<engine::Button>();
    // No price means nothing to buy: the item is owned, has no price, or the kit is at its last
    // level. The button is then blocked too.
    if (price) label->SetPrice(price->Price(), price->Currency());
    else label->SetInactive();
    if (button) button->interactable = price.has_value();
}

void GarageScrollItems::selectAccesory(eAccesory kind, int key) {
    _accesoryIndex = key;
    CarAccesories* look = _carAccesories.Get();
    const eCar car = Car();
    if (!look || car == eCar::max) return;
    // One method both previews and equips: the part goes on the car either way, but is saved only
    // when owned. After a purchase buyCallback calls it again with the same key; once Bought
    // answers true, the part is saved and the price goes away.
    const bool owned = Bought(kind, key);
    ShowPanelPrice(owned ? std::nullopt : look->getStorePrice(kind, key));
    CarConfigurations& saved = Configuration::Instance().Car;
    switch (kind) {
        case eAccesory::paint:
            look->SetPaint(key);
            if (owned) saved.setPaint(car, key);
            break;
        case eAccesory::spoiler:
            look->SetSpoiler(key);
            if (owned) saved.setSpoiler(car, key);
            break;
        case eAccesory::exhaust:
            look->SetExhaust(key);
            if (owned) saved.setExhaust(car, key);
            break;
        case eAccesory::wheel:
            look->SetWheel(key);
            if (owned) saved.setWheel(car, key);
            break;
        default: break;
    }
    // Comes after the saving, since the items compare themselves with the saved choice to mark the
    // one in use.
    updateItems(key);
}

void GarageScrollItems::updateItems(int key) {
    if (_actualSetting >= _customSettings.size()) return;
    CustomizationSettings& setting = _customSettings[_actualSetting];
    const eCar car = Car();
    const bool kits = _accesoryType == eAccesory::upgradeKit;
    for (const auto& ref : setting.accesoryList) {
        AccesoryItemBase* item = ref.Get();
        if (!item) continue;
        // Ownership is asked of the store again, not of the item, so that an item just bought
        // changes its text without a rebuild.
        if (!kits)
            item->SetSelectedText(item->Index() == Configuration::Instance().Car.getAccesory(car, _accesoryType),
                                  Bought(_accesoryType, item->Index()));
        item->SetSelectionImage(item->Index() == key);
    }
}

// ---- accessories ----------------------------------------------------------------------------------

void GarageScrollItems::PanelBuyPressed() {
    if (_accesoryType == eAccesory::upgradeKit) BuyUpgrade();
    else if (_accesoryType != eAccesory::none) buyAccesory();
}

void GarageScrollItems::buyAccesory() {
    CarAccesories* look = _carAccesories.Get();
    MyStore* store = Store();
    const eCar car = Car();
    if (!look || !store || car == eCar::max) return;
    const std::optional<StorePrice> price = look->getStorePrice(_accesoryType, _accesoryIndex);
    // Something the store does not sell is no reason to send the player to buy coins.
    if (!price || !store->FindAccesory(car, _accesoryType, _accesoryIndex)) {
        Logger::LogMessage(kClass,
                           fmt::format("The {} {} of {} is not in the store: it cannot be bought", KindName(_accesoryType),
                                       _accesoryIndex, eCarName(car)),
                           logType::warning);
        return;
    }
    engine::Ref<GarageScrollItems> self(this);
    store->BuyAccesory(car, _accesoryType, _accesoryIndex, *price, [self](KvLib::Store::TransactionVirtual& t, bool success) {
        if (GarageScrollItems* panel = self.Get()) panel->buyCallback(t, success);
    });
}

void GarageScrollItems::buyCallback(KvLib::Store::TransactionVirtual& transaction, bool success) {
    // Any failure is answered with the popup for too few coins; products the store lacks are
    // turned away in buyAccesory before it gets this far.
    if (!success) {
        OpenInsufficientCoins(transaction);
        return;
    }
    selectAccesory(_accesoryType, _accesoryIndex);
    engine::StoredCounter::Increment(kPurchaseCounter);
    ReportSpend(transaction);
}

void GarageScrollItems::OpenInsufficientCoins(KvLib::Store::TransactionVirtual& transaction) {
    GuiManager* gui = GuiManager::Instance();
    engine::GameObject* popup = gui ? gui->AddGui("GuiInsufficientCoins") : nullptr;
    if (!popup) return;
    // The popup lives in a module above this one: it is told the coin by name.
    const auto& currency = transaction.exchange();
    popup->SendMessage("SetCoinType", std::any(currency ? currency->id() : std::string()));
}

// ---- upgrade kits -----------------------------------------------------------------------------------

void GarageScrollItems::OnSelectUpgrade(AccesoryItemUpgrades* item) {
    if (item) SetUpgradeValues(item);
}

void GarageScrollItems::SetUpgradeValues(AccesoryItemUpgrades* item) {
    const eCar car = Car();
    CarUpgrades* kits = _carUpgrades.Get();
    if (!item || !kits || car == eCar::max) return;
    const eUpgradeIndex kit = item->Kit();
    // While the kit list is open, _accesoryIndex holds the kit's number, not an accessory key;
    // BuyUpgrade casts it back.
    _accesoryIndex = static_cast<int>(kit);
    const eUpgradeLevel level = LevelUpgradeResolve::GetMaxLevel(car, kit);
    // On sale is the level after the current one: at level 1 the item shows price and ownership of
    // level 2. At Level3 Next stays there, so the item shows Level3 itself.
    const eUpgradeLevel next = Next(level);
    const MyStore* store = MyStore::Instance();
    const auto product = store ? store->FindUpgradeLevel(car, kit, next) : nullptr;
    item->setValues(_accesoryIndex, kits->getStorePrice(kit, next).value_or(StorePrice{}), product && product->IsBought(),
                    Lower(KitName(kit)), engine::Color::White());
    if (UpgradesLevelManage* levels = item->LevelPanel()) levels->gameObject()->SetActive(true);
    selectUpgrade(kit, level);
    updateItems(_accesoryIndex);
}

void GarageScrollItems::selectUpgrade(eUpgradeIndex index, eUpgradeLevel level) {
    const eCar car = Car();
    CarUpgrades* kits = _carUpgrades.Get();
    if (!kits || car == eCar::max) return;
    // At the last level there is nothing left to sell, and Next would offer Level3 once more.
    if (static_cast<int>(level) >= static_cast<int>(eUpgradeLevel::Level3)) ShowPanelPrice(std::nullopt);
    else ShowPanelPrice(kits->getStorePrice(index, Next(level)));
    _installedUpgradesIndexs = LevelUpgradeResolve::NodeMaxLevelEquipped(car);
    // Cloned so that SetUpgrade changes only the shown levels; the bars get both nodes, while the
    // car is given the installed one below.
    _showedUpgradesIndexs = LevelUpgradeResolve::CloneNode(car, _installedUpgradesIndexs);
    LevelUpgradeResolve::SetUpgrade(_showedUpgradesIndexs, index, level);
    if (GuiCarStatsBars* stats = _GuiCarStatsBars.Get()) {
        stats->SetCar(kits, _installedUpgradesIndexs, _showedUpgradesIndexs);
        stats->SetValues(index);
    }
    kits->SetUpgrades(_installedUpgradesIndexs);
}

void GarageScrollItems::BuyUpgrade() {
    const eCar car = Car();
    CarUpgrades* kits = _carUpgrades.Get();
    MyStore* store = Store();
    if (!kits || !store || car == eCar::max) return;
    const auto kit = static_cast<eUpgradeIndex>(_accesoryIndex);
    const eUpgradeLevel level = LevelUpgradeResolve::GetMaxLevel(car, kit);
    if (level == eUpgradeLevel::Level3) return;
    const eUpgradeLevel next = Next(level);
    const std::optional<StorePrice> price = kits->getStorePrice(kit, next);
    if (!price || !store->FindUpgradeLevel(car, kit, next)) {
        Logger::LogMessage(kClass,
                           fmt::format("The level {} of the kit {} of {} is not in the store: it cannot be bought",
                                       static_cast<int>(next), KitName(kit), eCarName(car)),
                           logType::warning);
        return;
    }
    // The callback carries the level held before the purchase, not the one bought. From level 1 it
    // brings back 1, and EquipUpgrade saves Next(1) = 2; asking GetMaxLevel afterwards could
    // already give 2 and lead to 3.
    engine::Ref<GarageScrollItems> self(this);
    store->BuyUpgrade(car, eAccesory::upgradeKit, kit, next, *price,
                      [self, level](KvLib::Store::TransactionVirtual& t, bool success) {
                          if (GarageScrollItems* panel = self.Get()) panel->buyUpgradeCallback(t, success, level);
                      });
}

void GarageScrollItems::buyUpgradeCallback(KvLib::Store::TransactionVirtual& transaction, bool success, eUpgradeLevel level) {
    if (!success) {
        OpenInsufficientCoins(transaction);
        return;
    }
    if (GuiCarStatsBars* stats = _GuiCarStatsBars.Get()) stats->OnLevelBuyed();
    EquipUpgrade(static_cast<eUpgradeIndex>(_accesoryIndex), level);
    ReportSpend(transaction);
}

void GarageScrollItems::EquipUpgrade(eUpgradeIndex index, eUpgradeLevel level) {
    const eCar car = Car();
    // Saved first, because the refresh below reads the equipped levels back through
    // LevelUpgradeResolve. The level is kept even when there is no list to refresh.
    LevelUpgradeResolve::SaveLevelEquipped(car, index, Next(level));
    if (_actualSetting >= _customSettings.size()) return;
    for (const auto& ref : _customSettings[_actualSetting].accesoryList) {
        auto* item = dynamic_cast<AccesoryItemUpgrades*>(ref.Get());
        if (!item || item->Kit() != index) continue;
        if (UpgradesLevelManage* levels = item->LevelPanel()) levels->EquipMaxLevel();
        // The item's own price moves on to the level after the one just bought.
        SetUpgradeValues(item);
        return;
    }
    // Reached when the open list does not hold the kit's item, for example after a change of
    // category before the store answered. Bars and price still have to move to the new level.
    selectUpgrade(index, Next(level));
    updateItems(static_cast<int>(index));
}
