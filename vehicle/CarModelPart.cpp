#include "vehicle/CarModelPart.h"

#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

void CarModelPart::Reflect(engine::TypeBuilder<CarModelPart>& type) {
    engine::EnumNames::Register<ePartShape>({{"Box", 0}, {"Cylinder", 1}, {"Sphere", 2}});
    type.Field("_shape", &CarModelPart::_shape).Field("_color", &CarModelPart::_color).Field("_emissive", &CarModelPart::_emissive);
}

void CarModelPart::Awake() {
    _renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!_renderer) _renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    switch (_shape) {
    case ePartShape::Cylinder: _renderer->SetMesh(engine::MeshFactory::Cylinder(20)); break;
    case ePartShape::Sphere: _renderer->SetMesh(engine::MeshFactory::Sphere(16, 10)); break;
    case ePartShape::Box: _renderer->SetMesh(engine::MeshFactory::Box()); break;
    }
    const glm::vec4 colour(_color.r, _color.g, _color.b, _color.a);
    auto material = std::make_shared<engine::Material>(gameObject()->name(), colour);
    if (_emissive) material->emission = glm::vec3(colour) * 0.8f;
    _renderer->SetSharedMaterial(std::move(material));
}
