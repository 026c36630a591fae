#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
template <class T> class TypeBuilder;
}

/// A football pitch of the city: it counts the goals of its two sides and puts the ball (tagged
/// "Ball", a child of the pitch whose rest spot is the pitch's origin) back after a goal or when it
/// crosses a side line.
class Football : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Football>& type);

    /// A side line was crossed: the car toggles the pitch's active flag, the ball goes back.
    void triggerEnter(engine::Collider& other);
    /// The ball back on its spot, at rest.
    void ballReposition(engine::Collider& ball);
    /// A goal for `side` (1 or 2): the last goal effect goes, a new one shows where the ball is.
    void goal(int side, engine::Collider& ball);

    bool Active() const { return _active; }
    int GoalsOne() const { return _goalsOne; }
    int GoalsTwo() const { return _goalsTwo; }
    engine::GameObject* Explosion() const { return _explosion.Get(); }

    /// The goal effect's template (a path under assets/).
    std::string _explosionPrefab;

private:
    bool _active = false;
    int _goalsOne = 0;
    int _goalsTwo = 0;
    engine::Ref<engine::GameObject> _explosion;
};
