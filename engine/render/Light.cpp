#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

void Light::OnEnable() {
    RenderRegistry::Add(&_data);
    RenderRegistry::Add(static_cast<PreRenderListener*>(this));
}

void Light::OnDisable() {
    RenderRegistry::Remove(&_data);
    RenderRegistry::Remove(static_cast<PreRenderListener*>(this));
}

void Light::OnPreRender() {
    _data.position = transform()->position();
    _data.direction = transform()->forward();
    _data.enabled = isActiveAndEnabled();
}

}  // namespace engine
