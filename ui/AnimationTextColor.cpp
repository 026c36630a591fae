/*
 * Copies an animatable colour field to the object's 3D text every frame.
 */
#include "ui/AnimationTextColor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextMesh.h"

void AnimationTextColor::Reflect(engine::TypeBuilder<AnimationTextColor>& type) {
    type.Field("TextColor", &AnimationTextColor::TextColor);
}
CITYDRIVE_REGISTER_COMPONENT(AnimationTextColor)

void AnimationTextColor::Update() {
    // Looked up until found, so a text added later is still picked up.
    if (!_text) _text = GetComponent<engine::TextMesh>();
    if (engine::TextMesh* text = _text.Get()) text->SetColor(engine::ToVec4(TextColor));
}
