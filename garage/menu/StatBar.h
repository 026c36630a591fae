#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

/// One stat bar: the car's installed value, a previewed value and the car's own maximum, drawn
/// over each other against the highest value any car reaches.
///
/// A bar's width is its rectangle's x scale (the bars grow from their pivot, set at their left
/// edge), so the scene sizes each rectangle for the scale at which the bar is full.
class StatBar : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StatBar>& type);

    /// Widths current / allMax, next / allMax and max / allMax; heights stay. An overall maximum
    /// of 0 or less (no car measured) draws every bar empty rather than dividing by it.
    void SetValues(float current, float next, float max, float allMax);

    engine::Ref<engine::RectTransform> _max;
    engine::Ref<engine::RectTransform> _next;
    engine::Ref<engine::RectTransform> _current;
};
