#include "garage/menu/GarageMenuComponents.h"

#include "engine/core/TypeRegistry.h"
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
    TypeRegistry::Register<UserRefound>("UserRefound");
    TypeRegistry::Register<GuiRefundUser>("GuiRefundUser");
    TypeRegistry::Register<RefundUserElement>("RefundUserElement");
}
