#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// A wheel's alignment data, held for the scenes; it has no behaviour of its own.
class WheelAlignScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WheelAlignScript>& type);

    /// The wheel's object (the vehicle's wheels are not components of their own).
    engine::Ref<engine::GameObject> CorrespondingCollider;
    engine::TemplateRef SlipPrefab;
    float RotationValue = 0.0f;
    engine::Vector3 lastPosition{0.0f};
};
