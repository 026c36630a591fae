/*
 * Registers a light's data block with the renderer while the component is enabled, and refreshes
 * that block from the fields and the transform before rendering.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& type) {
    type.Field("type", &Light::_type).Field("color", &Light::_color).Field("intensity", &Light::_intensity).Field("range", &Light::_range);
}

void Light::OnEnable() {
    // The registry is given the member's address, so OnDisable has to take out both entries.
    RenderRegistry::Add(&_data);
    RenderRegistry::Add(static_cast<PreRenderListener*>(this));
}

void Light::OnDisable() {
    RenderRegistry::Remove(&_data);
    RenderRegistry::Remove(static_cast<PreRenderListener*>(this));
}

void Light::OnPreRender() {
    _data.type = _type;
    _data.color = glm::vec3(_color.r, _color.g, _color.b);
    _data.intensity = _intensity;
    _data.range = _range;
    _data.position = transform()->position();
    _data.direction = transform()->forward();
    _data.enabled = isActiveAndEnabled();
}

}  // namespace engine
