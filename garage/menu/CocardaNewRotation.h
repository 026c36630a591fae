#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine
class CarController;

/// The platforms a "new" rosette can be switched off on.
enum class Plataform : int { Android = 0, IOS = 1 };

/// Whether the rosette shows on one platform.
struct Plataform_Class {
    Plataform _plataform = Plataform::Android;
    bool isActive = true;
};

/// The turning "new" rosette on a car model the player does not own yet. It never shows in the
/// city, nor on an owned car.
class CocardaNewRotation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CocardaNewRotation>& type);

    /// Removes the rosette (after the car was bought).
    void DisableFeedback();

    float speed = 1.0f;
    engine::Ref<engine::GameObject> Cocarda;
    std::vector<Plataform_Class> cocardaActivation;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<CarController> _carController;
};
