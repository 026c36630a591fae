#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

/// The oldest pedestrians: 200 copies of one template scattered around the player's car, those
/// left more than 300 m behind put back ahead of it every 10 s. Nothing in the game calls it.
class PedestrianManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PedestrianManager>& type);

    engine::TemplateRef _pedestrianPrefab;
    std::vector<engine::Ref<engine::Transform>> _pedestrians;
    engine::Ref<engine::Transform> _car;

    /// Scatters the 200 copies around the car and starts moving them along.
    void CreatePedestrians();
    /// Puts the far pedestrians ahead of the car, and again 10 s later.
    void Move();
};
