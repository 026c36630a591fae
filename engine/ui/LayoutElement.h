#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Overrides the sizes an object reports to layout groups; values below 0 are left to the other
/// components. `ignoreLayout` takes the object out of its parent's layout group altogether.
class LayoutElement : public Component, public ILayoutElement {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<LayoutElement>& type);
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    LayoutSizes LayoutInput(int axis) const override {
        return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                         : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
    }
    int layoutPriority() const override { return 1; }
};

}  // namespace engine
