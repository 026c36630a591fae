#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Places its object in front of the interface camera one second after it is first enabled (the
/// camera is parked by then).
class GuiCityPosition : public engine::Component {
public:
    static constexpr float kDelaySeconds = 1.0f;
    static void Reflect(engine::TypeBuilder<GuiCityPosition>& type);
    /// Moves the object to the interface camera's position plus (0, 0, 10).
    void PlaceInFront();

protected:
    void OnEnable() override;

private:
    bool _scheduled = false;
};
