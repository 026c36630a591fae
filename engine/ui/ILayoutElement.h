#pragma once

namespace engine {

/// Sizes an element asks of a layout group along one axis. Negative: not set (layout elements).
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

/// Implemented by components that know how big they want to be (texts, images, layout groups).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Sizes along `axis` (0 horizontal, 1 vertical); the vertical one may depend on the current width.
    virtual LayoutSizes LayoutInput(int axis) const = 0;
    /// When several components on one object answer, the highest priority that sets a value wins.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
