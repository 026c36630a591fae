#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class Football;

/// The trigger inside one goal of a pitch: the ball entering it scores for its side.
class Goals : public engine::Component {
public:
    enum class eGoal : int { One = 0, Two = 1 };
    static void Reflect(engine::TypeBuilder<Goals>& type);

    eGoal _goal = eGoal::One;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<Football> _football;
};
