#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The football pitch's access trigger: its marker spins, and the screen "GuiAccessFootball" shows
/// while the player's car stands in it.
class AccessMissionFootball : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AccessMissionFootball>& type);

    engine::Ref<engine::GameObject> _point;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
