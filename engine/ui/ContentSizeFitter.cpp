#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(RectTransform& self) const {
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        // Place first so the height of wrapped content is measured at the width just fitted.
        if (const RectTransform* parent = self.parentRect()) self.Place(parent);
        const LayoutSizes s = LayoutUtility::Sizes(self, axis);
        self.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                       modes[axis] == FitMode::MinSize ? s.min : s.preferred);
    }
}

}  // namespace engine
