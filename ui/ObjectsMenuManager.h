#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// On each car model: the objects shown only in the menu scene, and the orbit distances of the
/// menu's and the garage's car preview.
class ObjectsMenuManager : public engine::Component {
public:
    /// The main menu's orbit never goes further than this, whatever the car asks.
    static constexpr float kMenuMaxDistance = 18.5f;

    static void Reflect(engine::TypeBuilder<ObjectsMenuManager>& type);

    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    /// The main menu's maximum: MaxDistance capped at kMenuMaxDistance (the garage uses it uncapped).
    float MenuMaxDistance() const { return std::min(maxDistance, kMenuMaxDistance); }
    float StartDistance() const { return startDistance; }
    float StartGarageDistance() const { return startGarageDistance; }
    float YAnchorOffset() const { return yAnchorOffset; }

    std::vector<engine::Ref<engine::GameObject>> _ObjectList;
    float minDistance = 7.0f;
    float maxDistance = 15.0f;
    float startDistance = 8.0f;
    float startGarageDistance = 7.0f;
    float yAnchorOffset = 1.0f;

protected:
    void OnEnable() override;

private:
    bool _applied = false;
};
