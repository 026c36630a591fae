#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The arrow just ahead of the player's car in a race: it points at the nearest opponent coming up
/// from behind and fades as that opponent falls back, so the player sees who is about to overtake.
class RaceOpponentArrow : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RaceOpponentArrow>& type);
    /// Opacity of the arrow for an opponent `behind` metres from the rear reference point.
    static float OpacityFor(float behind);

    /// The opponent the arrow points at; null before the first opponent is seen.
    CarController* NearOpponent() const;
    /// The arrow's opacity as last drawn.
    float Opacity() const { return _opacity; }

protected:
    void Start() override;
    void Update() override;

private:
    bool TakeCar();

    engine::Ref<engine::GameObject> _car;
    engine::Ref<CarController> _nearOpponent;
    engine::Ref<engine::MeshRenderer> _arrow;
    float _opacity = 0.0f;
};
