/*
 * Gives the type registry a name for each garage menu component and the enum registry the names of
 * two enums, so that data can refer to them by text. The strings are separate from the C++ names:
 * a renamed class keeps working with existing data only while its string stays the same. Bases
 * have to precede the classes that inherit their fields, which fixes the order of some lines.
 */
#include "garage/menu/GarageMenuComponents.h"

#include "engine/core/EnumNames.h"
#include "engine/core/TypeRegistry.h"
#include "garage/menu/AccesoryButton.h"
#include "garage/menu/AccesoryItemGeneric.h"
#include "garage/menu/AccesoryItemPaint.h"
#include "garage/menu/AccesoryItemUpgrades.h"
#include "garage/menu/CategoryItem.h"
#include "garage/menu/GaragePaintUIAnim.h"
#include "garage/menu/GarageScrollItems.h"
#include "garage/menu/GuiGarage.h"
#include "garage/menu/CarouselButton.h"
#include "garage/menu/CocardaNewRotation.h"
#include "garage/menu/GuiCarSelection.h"
#include "garage/menu/DragMouseOrbit.h"
#include "garage/menu/GarageCameraPosition.h"
#include "garage/menu/GuiCarPosition.h"
#include "garage/menu/GuiCarStatsBars.h"
#include "garage/menu/GuiRefundUser.h"
#include "garage/menu/ImageSelector.h"
#include "garage/menu/ItemCarousel.h"
#include "garage/menu/ScrollCarousel.h"
#include "garage/menu/StatBar.h"
#include "garage/menu/RefundUserElement.h"
#include "garage/menu/UpgradesLevelManage.h"
#include "garage/menu/UserRefound.h"

void GarageMenuComponents::Register() {
    using engine::TypeRegistry;
    TypeRegistry::Register<ItemCarouselHandler>("ItemCarouselHandler");
    TypeRegistry::Register<ItemCarousel>("ItemCarousel");
    TypeRegistry::Register<ImageSelectorHandler>("ImageSelectorHandler");
    TypeRegistry::Register<ImageSelector>("ImageSelector");
    TypeRegistry::Register<ScrollCarouselHandler>("ScrollCarouselHandler");
    TypeRegistry::Register<ScrollCarousel>("ScrollCarousel");
    TypeRegistry::Register<CarouselButtonHandler>("CarouselButtonHandler");
    TypeRegistry::Register<CarouselButton>("CarouselButton");
    TypeRegistry::Register<StatBar>("StatBar");
    TypeRegistry::Register<GuiCarStatsBars>("GuiCarStatsBars");
    TypeRegistry::Register<UpgradesLevelManage>("UpgradesLevelManage");
    TypeRegistry::Register<DragMouseOrbit>("DragMouseOrbit");
    TypeRegistry::Register<GuiCarPosition>("GuiCarPosition");
    TypeRegistry::Register<GarageCameraPosition>("GarageCameraPosition");
    TypeRegistry::Register<CocardaNewRotation>("CocardaNewRotation");
    TypeRegistry::Register<GuiCarSelection>("GuiCarSelection");
    // Each pair ties a name in the data to a number, not to the enumerator itself. The numbers
    // have to agree with eAccesory, so reordering that enum or inserting a value needs the same
    // change here, or a name would select another kind.
    engine::EnumNames::Register<eAccesory>(
        {{"paint", 0}, {"spoiler", 1}, {"exhaust", 2}, {"wheel", 3}, {"upgradeKit", 4}, {"none", 5}});
    engine::EnumNames::Register<ecustomizationType>(
        {{"None", 0}, {"Upgrades", 1}, {"Accesories", 2}, {"Paints", 3}, {"Categories", 4}});
    TypeRegistry::Register<AccesoryButton>("AccesoryButton");
    TypeRegistry::Register<GaragePaintUIAnim>("GaragePaintUIAnim");
    // Base of the item classes registered after it; keep it ahead of them when adding another kind
    // of item.
    TypeRegistry::Register<AccesoryItemBase>("AccesoryItemBase");
    TypeRegistry::Register<AccesoryItemGeneric>("AccesoryItemGeneric");
    TypeRegistry::Register<AccesoryItemPaint>("AccesoryItemPaint");
    TypeRegistry::Register<AccesoryItemUpgrades>("AccesoryItemUpgrades");
    TypeRegistry::Register<CategoryItem>("CategoryItem");
    TypeRegistry::Register<GarageScrollItems>("GarageScrollItems");
    TypeRegistry::Register<GuiGarage>("GuiGarage");
    TypeRegistry::Register<UserRefound>("UserRefound");
    TypeRegistry::Register<GuiRefundUser>("GuiRefundUser");
    TypeRegistry::Register<RefundUserElement>("RefundUserElement");
}
