#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AICarScript;
namespace engine {
template <class T> class TypeBuilder;
}

/// The scene's single pool of traffic cars. Cars are never made or destroyed while playing: they are
/// parked out of the world and handed out again to the spawn zones. Every 7th frame the pool puts
/// each car in far mode when it is more than 125 m from the player.
class IaCarList : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<IaCarList>& type);

    /// Parks every car out of the world.
    void clearZone();
    /// Shows or hides the traffic 2 s from now, as the current mission wants.
    void manageIaCars();
    /// The car to place next (fresh ones first, then the least useful one), or null for an empty pool.
    AICarScript* getIaCar();
    /// Destroys every car and the pool's object.
    void removeIaCars();

    std::vector<engine::Ref<AICarScript>> _IaCars;
    int _iaCarsCont = 0;
    int _frameCount = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ShowOrHide();
    engine::Ref<engine::Transform> _Car;
    bool _firstEnabled = true;
};
