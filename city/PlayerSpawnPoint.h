#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The player's start marker: when it is created it moves to the stored last position ("SpawnX",
/// 0, "SpawnZ"), by default (1.3, 0, 80).
class PlayerSpawnPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerSpawnPoint>& type);

    static constexpr float kDefaultX = 1.3f;
    static constexpr float kDefaultZ = 80.0f;

protected:
    void Awake() override;
};
