#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

/// A directional light (shines along the object's forward) or a point light (from its position,
/// fading to nothing at its range).
class Light : public Component, public PreRenderListener {
public:
    /// Fields: "type" (Directional, Point), "color", "intensity", "range".
    static void Reflect(TypeBuilder<Light>& type);

    LightType type() const { return _type; }
    void SetType(LightType t) { _type = t; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float i) { _intensity = i; }
    float range() const { return _range; }
    void SetRange(float metres) { _range = metres; }

    void OnPreRender() override;
    /// What the renderer reads (as of the last frame's sync).
    const LightData& data() const { return _data; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1.0f;
    float _range = 10.0f;
    LightData _data;
};

}  // namespace engine
