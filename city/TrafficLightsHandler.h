#pragma once
#include <vector>

#include "city/CardinalDirection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TrafficLights;
namespace engine {
template <class T> class TypeBuilder;
}

/// One road crossing: its light heads and the answer to "may a car with this heading pass now?".
/// The answer follows the reference head (the one at local yaw 0): cars heading north or south get
/// its state, cars heading east or west the opposite.
class TrafficLightsHandler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TrafficLightsHandler>& type);

    /// The heading class of a transform's world yaw.
    static CardinalDirection GetCardinalDirection(const engine::Transform& transform);
    /// Whether a car with this transform may pass. A crossing without a reference head answers
    /// "go" (and says so once in the log) rather than leave every car waiting.
    bool GetSemaphoreState(const engine::Transform& pTransform);

    /// The reference head, or null when no head sits at local yaw 0.
    TrafficLights* referenceHead() const;

    std::vector<engine::Ref<TrafficLights>> _Semaphores;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<TrafficLights> _NortSemaphore;
    bool _warnedNoReference = false;
};
