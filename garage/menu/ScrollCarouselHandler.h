#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "garage/menu/ImageSelectorHandler.h"
#include "garage/menu/ItemCarouselHandler.h"

namespace engine {
class ScrollRect;
template <class T> class TypeBuilder;
}  // namespace engine

/// The carousel strip: one item per car of `Common::CarOrder` inside a scroll view, a highlight
/// behind the selected one, and the choosing of a car by position.
class ScrollCarouselHandler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScrollCarouselHandler>& type);

    ItemCarouselHandler* Selected() const { return _selected.Get(); }
    const std::vector<engine::Ref<ItemCarouselHandler>>& ListCarouselCars() const { return _listCarouselCars; }

    /// Builds the items of every car in the car order.
    virtual void InitializeScroll() = 0;
    /// Moves the content towards the selected item; `time` of `target` seconds have passed.
    virtual void UpdateSelect(float time, float target) = 0;
    /// An item came to rest near the centre.
    virtual void OnItemCenterScroll(ItemCarouselHandler* item) = 0;
    /// The item of the saved car was created.
    virtual void OnInitializeCar(ItemCarouselHandler* item) = 0;
    /// Chooses the car at `index` of the item list (creation order).
    virtual void SelectCar(int index) = 0;

    /// The template each item is made from.
    engine::TemplateRef _objectTemplate;
    engine::Ref<ImageSelectorHandler> _imageSelector;
    engine::Ref<engine::ScrollRect> _scrollRect;

protected:
    void Start() override;

    engine::Ref<ItemCarouselHandler> _selected;
    std::vector<engine::Ref<ItemCarouselHandler>> _listCarouselCars;
};
