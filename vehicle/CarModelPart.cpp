/*
 * Turns the authored fields into a renderer once, in Awake: a mesh chosen by shape, then a
 * material, then the cull distance. Meshes are shared between pieces, while each piece gets its
 * own material. Awake does not run its choices again, so a field changed later is not picked up.
 */
#include "vehicle/CarModelPart.h"

#include <memory>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/CarProfileMesh.h"

void CarModelPart::Reflect(engine::TypeBuilder<CarModelPart>& type) {
    // The numbers repeat ePartShape's values by hand, so a new shape needs an entry here and a
    // case in Awake.
    engine::EnumNames::Register<ePartShape>({{"Box", 0}, {"Cylinder", 1}, {"Sphere", 2}, {"Profile", 3}});
    type.Field("_shape", &CarModelPart::_shape).Field("_color", &CarModelPart::_color).Field("_emissive", &CarModelPart::_emissive)
        .Field("_profile", &CarModelPart::_profile).Field("_cullDistance", &CarModelPart::_cullDistance);
}

void CarModelPart::Awake() {
    _renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!_renderer) _renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    // Shared meshes: every car's boxes and wheels batch with each other and with the city's.
    std::shared_ptr<engine::Mesh> mesh;
    switch (_shape) {
    case ePartShape::Cylinder: mesh = engine::MeshFactory::Builtin("Cylinder"); break;
    case ePartShape::Sphere: mesh = engine::MeshFactory::Builtin("Sphere"); break;
    case ePartShape::Profile: mesh = CarProfileMesh::Get(_profile); break;
    case ePartShape::Box: break;
    }
    // The mesh is still null for a Box and for a profile that Get refused.
    _renderer->SetMesh(mesh ? mesh : engine::MeshFactory::Builtin("Box"));
    const glm::vec4 colour(_color.r, _color.g, _color.b, _color.a);
    auto material = std::make_shared<engine::Material>(gameObject()->name(), colour);
    // Alpha is dropped and the rest dimmed: a red of 1.0 emits 0.8.
    if (_emissive) material->emission = glm::vec3(colour) * 0.8f;
    _renderer->SetSharedMaterial(std::move(material));
    _renderer->SetCullDistance(_cullDistance);
}
