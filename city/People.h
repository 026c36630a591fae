#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

class PeopleController;
namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

/// One pedestrian slot on a pavement: while it is switched on, a random pedestrian body walks back
/// and forth between its two limit markers, turning round at each end (and now and then on the
/// way), and turns back before the player's car. Switched off, the body is gone (back to the
/// city's pool of bodies).
class People : public engine::Component {
public:
    enum class ePeopleStates : int { walk = 0, rotate = 1 };

    static void Reflect(engine::TypeBuilder<People>& type);

    std::uint32_t _layer = 0;  ///< what the look-ahead ray sees
    ePeopleStates _state = ePeopleStates::walk;
    engine::Ref<engine::GameObject> _limitLeft, _limitRight;
    engine::Ref<engine::GameObject> _bodyActive;
    engine::Ref<engine::GameObject> _objectivePosition;
    float _walkVelocity = 5.0f;
    bool _isActive = false;
    bool _canWalk = true;
    engine::Vector3 _startPosition{0.0f};
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// The body was hit: it stops walking and the slot clears itself 5 s later.
    void SetCollision();
    /// Makes a random body at the slot and starts it walking.
    void ActivatePeople();
    /// Removes the body and puts the slot back where it started.
    void DeactivatePeople();
    /// One frame of the walk with `dt` seconds (Update passes the frame time).
    void Walk(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckCollision();
    void TurnBack();
    void StepToward(const engine::GameObject& marker, float dt);
    engine::GameObject* OtherLimit() const;
    bool _firstEnabled = true;
    bool _warnedNoPeople = false;  // a slot outside any city warns for itself
    engine::Ref<PeopleController> _city;  // the city above, whose pool lends the bodies
    engine::TemplateRef _bodyTemplate;    // what the current body was made from
};
