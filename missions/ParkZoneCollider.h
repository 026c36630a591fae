#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

/// One corner trigger of a park slot: touched while a solid body on the car layer overlaps it.
class ParkZoneCollider : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ParkZoneCollider>& type);

    bool Collided() const { return _collided; }
    void SetCollided(bool collided) { _collided = collided; }

protected:
    /// Gives the corner a trigger box of its own scale when the template names no collider.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool _collided = false;
};
