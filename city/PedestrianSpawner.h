#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

class Waypoints;
namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// The older pedestrians' spawner: at creation and every 5 s it puts walkers on every third path
/// node near it (up to its population) and removes the walkers that got too far. No scene of the
/// game holds one.
class PedestrianSpawner : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PedestrianSpawner>& type);

    std::vector<engine::Ref<Waypoints>> waypoints;
    std::vector<engine::TemplateRef> people;
    int totalPopulationMax = 20;
    float maxDistance = 100.0f;
    int totalAi = 0;
    std::vector<engine::Ref<engine::GameObject>> spawnedAi;

    /// One round: new walkers near, far walkers removed.
    void Spawn();

protected:
    void Start() override;
};
