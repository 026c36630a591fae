#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class RectTransform;

/// The base of the layout groups: places the object's children inside its rectangle, less the
/// padding, and tells its own parent how big that arrangement wants to be. Children it places have
/// their anchors, position and size driven: what a template sets for them is overwritten.
class LayoutGroup : public Component, public ILayoutElement {
public:
    /// Its fields and methods for templates.
    static void Reflect(TypeBuilder<LayoutGroup>& type);
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children of `self` (the canvas layout pass calls it after placing `self`).
    virtual void Arrange(RectTransform& self) = 0;

protected:
    /// Where along `axis` a block of `required` units starts inside `self`, from the left or the top.
    float StartOffset(const RectTransform& self, int axis, float required) const;
    /// Places `child` `pos` units from the left (axis 0) or top (axis 1) with `size` along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
};

}  // namespace engine
