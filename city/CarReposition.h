#pragma once
#include <vector>

#include "city/eDifficult.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IaCarList;
class IaSpawnPoint;
namespace engine {
template <class T> class TypeBuilder;
}

/// A spawn zone: while the player is within 300 m of it, every 6 frames it places at most one pooled
/// car at a free spawn point ahead of or behind the player, as often as the mission's traffic density
/// wants. The density is asked at every refresh, so a run set up again for another mission gets its own.
class CarReposition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CarReposition>& type);

    /// The next frame in range refreshes at once.
    void activeAllSpawnerPoints() { _allDesactive = true; }

    engine::Ref<IaCarList> _iaCarList;
    std::vector<engine::Ref<IaSpawnPoint>> _SpawnerPointList;
    engine::Ref<engine::Transform> _lastSpawn;
    int _timer = 0;
    float _distance = 0.0f;
    bool _allDesactive = true;
    eDifficult _difficult = eDifficult::hard;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    engine::Ref<engine::Transform> _Car;
    bool _firstEnabled = true;
};
