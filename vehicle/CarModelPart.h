#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class MeshRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

/// A built-in mesh shape.
enum class ePartShape : int { Box = 0, Cylinder = 1, Sphere = 2, Profile = 3 };

/// One visible piece of a car model (body, cabin, tyre, rim, spoiler, exhaust, light) made from
/// the engine's built-in meshes: at creation it adds a mesh renderer of its shape with a material
/// of its colour. The object's scale gives the piece its size. A `Profile` piece is a shaped panel
/// lofted from `_profile` (see `CarProfileMesh`); one that cannot be built falls back to a box.
class CarModelPart : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarModelPart>& type);

    ePartShape _shape = ePartShape::Box;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _emissive = false;  ///< lamps glow in their own colour
    std::vector<float> _profile;  ///< stations of a Profile piece, five numbers each
    float _cullDistance = 0.0f;   ///< metres beyond which no camera draws it; 0: as far as cameras see

    /// The renderer made at creation (null before).
    engine::MeshRenderer* renderer() const { return _renderer; }

protected:
    void Awake() override;

private:
    engine::MeshRenderer* _renderer = nullptr;
};
