/*
 * Registers the wheel's three authored fields; lastPosition is not registered, so it keeps its
 * default until code sets it.
 */
#include "city/WheelAlignScript.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/GameObject.h"

void WheelAlignScript::Reflect(engine::TypeBuilder<WheelAlignScript>& type) {
    type.Field("CorrespondingCollider", &WheelAlignScript::CorrespondingCollider)
        .Field("SlipPrefab", &WheelAlignScript::SlipPrefab)
        .Field("RotationValue", &WheelAlignScript::RotationValue);
}
