#pragma once
#include <vector>

#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

/// Reads the sizes layout groups and size fitters work with.
class LayoutUtility {
public:
    /// The object's sizes along `axis`: per value, the highest-priority component that sets it
    /// (the largest among equals); unset values are 0; preferred is never below min.
    static LayoutSizes Sizes(const RectTransform& rt, int axis);
    /// The active children a layout group arranges, in sibling order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rt);
};

}  // namespace engine
