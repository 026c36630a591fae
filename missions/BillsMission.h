#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine
class MissionBills;

/// One dropped bill: it spins and glows, grows as the player's car comes near, and when the car
/// drives into it counts for its mission and shrinks away.
class BillsMission : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BillsMission>& type);

    /// Destroys the bill.
    void destroyObject();
    /// False once the car has picked it up.
    bool Agranda() const { return _agranda; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Shrink();

    engine::Ref<MissionBills> _missionBills;
    engine::Ref<engine::GameObject> _mesh;
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::SpriteRenderer> _glow;
    engine::Ref<engine::GameObject> _glowObject;
    engine::Ref<engine::MeshRenderer> _bag;
    engine::Ref<engine::Transform> _car;
    engine::Ref<engine::Transform> _mainCamera;
    bool _agranda = true;
};
