#pragma once
#include <vector>

#include "city/PeoplePool.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PeopleSpawner;
namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

/// The pedestrians' city switch: every frame it switches on the groups of slots whose origin lies
/// closer than 800 m to the player's car and switches the others off entirely.
class PeopleController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PeopleController>& type);

    /// The reach of the switch, metres.
    static constexpr float kReach = 800.0f;

    std::vector<engine::Ref<PeopleSpawner>> _peopleSpawnersList;
    engine::Ref<engine::Transform> _car;
    /// The empty-list warning has been logged for this city.
    bool _warnedNoPeople = false;

    /// Bodies of each template built when the city wakes: about as many as switch on together at
    /// the start of a run, spread over the templates.
    static constexpr int kKeptPerBody = 4;
    /// The bodies kept for the city's slots.
    PeoplePool& pool() { return _pool; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The pedestrians' bodies, read and built when the city wakes (in the scene's load): the first
    // slots to switch on would otherwise read and build them all in one frame of the drive.
    PeoplePool _pool;
    bool _firstEnabled = true;
};
