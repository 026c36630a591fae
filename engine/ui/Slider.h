#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A value between `minValue` and `maxValue` set by pressing or dragging along the slider; the fill
/// rectangle grows to the value and the handle follows it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<Slider>& type);
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Stretched from the start to the value (anchors driven).
    Ref<RectTransform> fillRect;
    /// Placed at the value (anchors driven); its parent's rectangle is the track pressed and dragged.
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return _value; }
    /// Sets the value (clamped, rounded for whole numbers); listeners hear a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value as 0..1 between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float _value = 0.0f;
};

}  // namespace engine
