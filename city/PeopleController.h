#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PeopleSpawner;
namespace engine {
class Template;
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

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The pedestrians' bodies, read when the city wakes: the first slots to switch on would
    // otherwise read them from disk all in one frame of the drive.
    std::vector<std::shared_ptr<const engine::Template>> _bodies;
    bool _firstEnabled = true;
};
