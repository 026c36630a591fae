/*
 * Puts the object at the stored x and z, once, on waking.
 */
#include "city/PlayerSpawnPoint.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/storage/PlayerPrefs.h"

void PlayerSpawnPoint::Reflect(engine::TypeBuilder<PlayerSpawnPoint>& type) { (void)type; }

void PlayerSpawnPoint::Awake() {
    float x = engine::PlayerPrefs::GetFloat("SpawnX", kDefaultX);
    float z = engine::PlayerPrefs::GetFloat("SpawnZ", kDefaultZ);
    // A damaged stored value is no place to stand.
    if (!std::isfinite(x) || !std::isfinite(z)) {
        // One bad value replaces both, so a damaged x does not leave its z behind.
        x = kDefaultX;
        z = kDefaultZ;
    }
    transform()->SetPosition({x, 0.0f, z});
}
