#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/CarTypes.h"
#include "core/UpgradeTree.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/UiEvent.h"
#include "garage/StorePrice.h"
#include "garage/menu/ecustomizationType.h"
#include "vehicle/RecordCodec.h"

namespace engine {
class RectTransform;
class ScrollRect;
template <class T> class TypeBuilder;
}  // namespace engine
namespace KvLib::Store {
class TransactionVirtual;
}
class AccesoryItemBase;
class AccesoryItemUpgrades;
class ButtonPriceAccesory;
class CarAccesories;
class CarUpgrades;
class CategoryItem;
class GaragePaintUIAnim;
class GuiCarStatsBars;

/// The lower panel of the garage: the row of categories, or the list of one kind of item of the
/// car on show. Every item previews itself on the model when selected, shows its price and can be
/// bought with coins; bought accessories are equipped and saved for the car, upgrade kits are
/// bought one level at a time. Changing lists slides the panel out, rebuilds it while hidden and
/// slides it back; leaving a list puts back what was only previewed.
class GarageScrollItems : public engine::Component {
public:
    /// The panel's switch animation.
    enum class StateAnimScroll : int { Idle = 0, DownSide = 1, UpSide = 2 };

    /// How the panel shows one kind of list (set on the screen's template).
    struct CustomizationSettings {
        float _anchorMin = 0.0f;
        float _anchorMax = 1.0f;
        ecustomizationType customizationType = ecustomizationType::None;
        engine::Ref<engine::RectTransform> holder;
        engine::TemplateRef itemTemplate;
        bool backButton = true;
        bool scrolleable = true;
        /// The buttons built now (not authored).
        std::vector<engine::Ref<AccesoryItemBase>> accesoryList;

        template <class V>
        static void Members(V&& visit) {
            visit("_anchorMin", &CustomizationSettings::_anchorMin);
            visit("_anchorMax", &CustomizationSettings::_anchorMax);
            visit("customizationType", &CustomizationSettings::customizationType);
            visit("holder", &CustomizationSettings::holder);
            visit("itemTemplate", &CustomizationSettings::itemTemplate);
            visit("backButton", &CustomizationSettings::backButton);
            visit("scrolleable", &CustomizationSettings::scrolleable);
        }
    };

    static void Reflect(engine::TypeBuilder<GarageScrollItems>& type);

    /// The car on show changed: its catalogue and kits; the open list is rebuilt for it, or the
    /// row of categories comes back when the new car has none of that kind.
    void UpdateValues(CarAccesories* accesories, CarUpgrades* upgrades);
    /// Back to the row of categories.
    void BackPressed();
    void showUpgradeItems();
    void showWheelsItems();
    void showPaintItems();
    void showExhaustItems();
    void showSpoilersItems();
    /// Buys the next level of the selected kit.
    void BuyUpgrade();
    /// Buys the selected accessory.
    void buyAccesory();

    /// Item presses.
    void OnSelectCategory(CategoryItem* item);
    void OnSelectAccesory(AccesoryItemBase* item);
    void OnSelectUpgrade(AccesoryItemUpgrades* item);
    /// Previews the accessory `key` of `kind` on the model (and saves it when owned).
    void selectAccesory(eAccesory kind, int key);
    /// The kit's buy state and the stat bars with the kit previewed at `level`.
    void selectUpgrade(eUpgradeIndex index, eUpgradeLevel level);
    /// The category of that kind selected: pressed runs its action, otherwise only its look.
    void UpdateCategory(eAccesory kind, bool pressed);

    /// Raised when a list is entered; `none` for the row of categories.
    engine::UiEvent<eAccesory> OnCategoryEnter;

    eAccesory AccesoryType() const { return _accesoryType; }
    ecustomizationType CustomType() const { return _customType; }
    StateAnimScroll State() const { return _stateAnimScroll; }
    int AccesoryIndex() const { return _accesoryIndex; }
    /// The buttons of the record of that kind (empty when none).
    const std::vector<engine::Ref<AccesoryItemBase>>& Items(ecustomizationType kind) const;
    /// How many times a list was built (each switch builds once, at its midpoint).
    int Builds() const { return _builds; }

    engine::Ref<GuiCarStatsBars> _GuiCarStatsBars;
    engine::Ref<GaragePaintUIAnim> _paintUIAnim;
    engine::Ref<ButtonPriceAccesory> _textBuyCoins;
    engine::Ref<engine::GameObject> _backButton;
    engine::Ref<engine::RectTransform> _parent;
    std::vector<CustomizationSettings> _customSettings;
    float _scrollAnimTime = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    void Init();
    CustomizationSettings* Setting(ecustomizationType kind);
    void LoadItemsAnimated(eAccesory kind);
    void GenerateItems();
    void ClearList(CustomizationSettings& setting);
    void RevertUnAppliedCustomization();
    void LoadCategories();
    void LoadAccesories(CustomizationSettings& setting, eAccesory kind);
    void LoadUpgrades(CustomizationSettings& setting);
    AccesoryItemBase* CreateItem(CustomizationSettings& setting);
    void PlaceItem(CustomizationSettings& setting, AccesoryItemBase* item, eAccesory kind);
    void SetUpgradeValues(AccesoryItemUpgrades* item);
    void updateItems(int key);
    void EquipUpgrade(eUpgradeIndex index, eUpgradeLevel level);
    void buyCallback(KvLib::Store::TransactionVirtual& transaction, bool success);
    void buyUpgradeCallback(KvLib::Store::TransactionVirtual& transaction, bool success, eUpgradeLevel level);
    void OpenInsufficientCoins(KvLib::Store::TransactionVirtual& transaction);
    void PanelBuyPressed();
    void ShowPanelPrice(const std::optional<StorePrice>& price);
    bool HasKind(eAccesory kind) const;
    eCar Car() const;
    bool Bought(eAccesory kind, int key) const;

    engine::Ref<engine::ScrollRect> _scroll;
    ecustomizationType _customType = ecustomizationType::Categories;
    std::size_t _actualSetting = 0, _categorySettings = 0;
    engine::Ref<CarAccesories> _carAccesories;
    engine::Ref<CarUpgrades> _carUpgrades;
    eAccesory _accesoryType = eAccesory::none;
    StateAnimScroll _stateAnimScroll = StateAnimScroll::Idle;
    std::function<void()> _loadAction;
    int _accesoryIndex = 0;
    float _time = 0.0f;
    float _startHeightParent = 0.0f, _finalHeightParent = 0.0f;
    UpgradeNode _installedUpgradesIndexs, _showedUpgradesIndexs;
    bool _initialized = false;
    int _builds = 0;
};

template <>
struct engine::FieldCodec<GarageScrollItems::CustomizationSettings> : RecordCodec<GarageScrollItems::CustomizationSettings> {};
