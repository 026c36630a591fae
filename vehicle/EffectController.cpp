/*
 * Reads the graphics quality level every frame, so a change made while the scene runs takes effect
 * on the next update.
 */
#include "vehicle/EffectController.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/QualitySettings.h"

void EffectController::Reflect(engine::TypeBuilder<EffectController>& type) {
    type.Field("generate2dReflection", &EffectController::generate2dReflection);
}

void EffectController::Update() {
    engine::Component* reflection = generate2dReflection.Get();
    if (reflection == nullptr) return;
    reflection->SetEnabled(engine::QualitySettings::GetQualityLevel() > kMinimumQuality);
}
