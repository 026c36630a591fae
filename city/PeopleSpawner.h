#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class People;
namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

/// A group of pedestrian slots: every other frame it switches on the slots inside a window around
/// the player's car (70 m to either side, 50 m behind, 150 m ahead) and switches the others off.
class PeopleSpawner : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PeopleSpawner>& type);

    /// Whether a point in the player car's frame lies inside the window (strict bounds).
    static bool InWindow(const engine::Vector3& local);

    /// Collects the group's slots (its children, switched on or not) once; later calls keep the
    /// list. The city calls it when it wakes, in the scene's load; a group on its own does it
    /// when first enabled.
    void CollectSlots();

    std::vector<engine::Ref<People>> _peopleList;
    engine::Ref<engine::Transform> _car;
    bool _checkPeople = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // A slot's world position as last read, and the transform version it was read at: slots hardly
    // ever move, and reading one walks its parent chain.
    struct Place {
        std::uint64_t version = 0;
        engine::Vector3 position{0.0f};
    };
    std::vector<Place> _places;
    bool _firstEnabled = true;
    bool _slotsCollected = false;
};
