#pragma once
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class RectTransform;

/// Sizes its object to what its content asks for (a text's preferred size, a layout group's total),
/// per axis; the list of a scroll view grows with its items this way.
class ContentSizeFitter : public Component {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<ContentSizeFitter>& type);
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Sets the size of `self` (width first, since a wrapped text's height depends on it).
    void Fit(RectTransform& self) const;
};

}  // namespace engine
