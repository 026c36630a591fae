/*
 * Multiplies the object's local scale once, by a factor taken from the screen's whole-number
 * width/height quotient.
 */
#include "ui/ScaleObjectUI.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/ScreenRatio.h"

void ScaleObjectUI::Reflect(engine::TypeBuilder<ScaleObjectUI>& type) {
    type.Field("_ResolutionWideRef", &ScaleObjectUI::_ResolutionWideRef).Field("_ScaleFactor", &ScaleObjectUI::_ScaleFactor);
}
CITYDRIVE_REGISTER_COMPONENT(ScaleObjectUI)

float ScaleObjectUI::ScaleFor(int quotient) const {
    const float r = static_cast<float>(quotient);
    // With the defaults a quotient of 3 gives 1.8 / 3 = 0.6, while 1 is below the threshold and
    // gives 1. A quotient of 0 also gives 1, so there is no division by zero.
    return _ResolutionWideRef < r ? _ScaleFactor / r : 1.0f;
}

void ScaleObjectUI::OnEnable() {
    // Only the first enabling: re-enabling a screen must not shrink it again.
    if (_applied) return;
    _applied = true;
    const float scale = ScaleFor(CurrentScreenRatioQuotient());
    if (scale != 1.0f) transform()->SetLocalScale(transform()->localScale() * scale);
}
