/*
 * Keeps walkers near this object. Start gathers the path nodes once, so nodes made later are not
 * used, and then runs Spawn at once and on a timer. Each round adds walkers first and prunes
 * afterwards, with one distance limit for both.
 */
#include "city/PedestrianSpawner.h"

#include "city/CityLifeRandom.h"

#include <algorithm>

#include "city/Pedestrian.h"
#include "city/Waypoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void PedestrianSpawner::Reflect(engine::TypeBuilder<PedestrianSpawner>& type) {
    type.Field("people", &PedestrianSpawner::people)
        .Field("totalPopulationMax", &PedestrianSpawner::totalPopulationMax)
        .Field("maxDistance", &PedestrianSpawner::maxDistance);
}

void PedestrianSpawner::Start() {
    waypoints.clear();
    for (Waypoints* node : engine::GameObject::FindObjectsOfType<Waypoints>()) waypoints.emplace_back(node);
    Spawn();
    InvokeRepeating([this] { Spawn(); }, 5.0f, 5.0f, "Spawn");
}

void PedestrianSpawner::Spawn() {
    const engine::Vector3 here = transform()->position();
    for (std::size_t i = 0; i < waypoints.size(); i += 3) {
        Waypoints* node = waypoints[i].Get();
        // The check for an empty list must come before the draw below, which needs at least one
        // entry to index.
        if (!node || people.empty() || static_cast<int>(spawnedAi.size()) > totalPopulationMax) continue;
        // The opposite of the test that keeps walkers below, so one placed here is not removed in
        // the same round for its distance.
        if (glm::distance(node->getPosition(), here) >= maxDistance) continue;
        const engine::TemplateRef& pick = people[static_cast<std::size_t>(CityLifeRandom::Source().Range(0, static_cast<int>(people.size())))];
        auto tmpl = engine::Template::Load(pick.path);
        if (!tmpl) continue;
        // Only the yaw is taken from the node, so a tilted node still gives an upright walker.
        const float yaw = engine::Quat::EulerAngles(node->transform()->rotation()).y;
        engine::GameObject* walker = tmpl->Instantiate(node->getPosition(), engine::Quat::Euler(0.0f, yaw, 0.0f));
        if (auto* pedestrian = walker->GetComponent<Pedestrian>()) pedestrian->currentNode = node;
        spawnedAi.emplace_back(walker);
    }
    std::erase_if(spawnedAi, [&](engine::Ref<engine::GameObject>& walker) {
        // Walkers already gone leave an empty reference, dropped here before its position is read.
        if (!walker.Get()) return true;
        if (glm::distance(walker->transform()->position(), here) < maxDistance) return false;
        engine::Object::Destroy(walker.Get());
        return true;
    });
    totalAi = static_cast<int>(spawnedAi.size());
}
