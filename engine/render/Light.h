#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// A directional light (shines along the object's forward) or a point light (from its position,
/// fading to nothing at its range).
class Light : public Component, public PreRenderListener {
public:
    LightType type() const { return _data.type; }
    void SetType(LightType t) { _data.type = t; }
    const glm::vec3& color() const { return _data.color; }
    void SetColor(const glm::vec3& c) { _data.color = c; }
    float intensity() const { return _data.intensity; }
    void SetIntensity(float i) { _data.intensity = i; }
    float range() const { return _data.range; }
    void SetRange(float metres) { _data.range = metres; }

    void OnPreRender() override;
    /// What the renderer reads (after the last frame's sync).
    const LightData& data() const { return _data; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightData _data;
};

}  // namespace engine
