#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Fields are written before the component wakes (templates fill them inside a construction scope),
// so setting the members directly is what the setters would do before the body exists.

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("interpolation", &Rigidbody::_interpolation)
        .Field("neverSleep", &Rigidbody::_neverSleep);
}

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger).Field("center", &Collider::_center);
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) { type.Inherit<Collider>().Field("size", &BoxCollider::_size); }

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Inherit<Collider>().Field("radius", &SphereCollider::_radius);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Inherit<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

void FixedJoint::Reflect(TypeBuilder<FixedJoint>& type) { type.Field("connectedBody", &FixedJoint::_connected); }

void PhysicsRegistration::Register() {
    TypeRegistry::Register<Rigidbody>("Rigidbody");
    TypeRegistry::Register<Collider>("Collider");
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<SphereCollider>("SphereCollider");
    TypeRegistry::Register<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::Register<MeshCollider>("MeshCollider");
    TypeRegistry::Register<FixedJoint>("FixedJoint");
}

}  // namespace engine
