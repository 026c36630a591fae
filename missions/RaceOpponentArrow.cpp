#include "missions/RaceOpponentArrow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "missions/IMissionGame.h"
#include "vehicle/CarCollision.h"
#include "vehicle/CarController.h"

namespace {
// The arrow is clear once the opponent is this far behind the rear reference point.
constexpr float kFadeDistance = 50.0f;
constexpr float kFullOpacity = 0.95f;
}  // namespace

void RaceOpponentArrow::Reflect(engine::TypeBuilder<RaceOpponentArrow>& type) {
    type.Field("_arrow", &RaceOpponentArrow::_arrow);
}

CarController* RaceOpponentArrow::NearOpponent() const { return _nearOpponent.Get(); }

float RaceOpponentArrow::OpacityFor(float behind) { return std::max(0.0f, kFullOpacity - behind / kFadeDistance); }

void RaceOpponentArrow::Start() {
    if (!_arrow) _arrow = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (engine::MeshRenderer* arrow = _arrow.Get()) {
        arrow->material().transparent = true;
        arrow->material().color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    }
    TakeCar();
}

bool RaceOpponentArrow::TakeCar() {
    if (_car) return true;
    IMissionGame* game = IMissionGame::Instance();
    engine::GameObject* car = game ? game->CarGameObject() : nullptr;
    if (!car) return false;
    _car = car;
    // Just ahead of the car's nose, a little above the ground.
    float depth = 0.0f;
    if (auto* collision = car->GetComponent<CarCollision>())
        if (engine::BoxCollider* box = collision->GetCollider()) depth = box->size().z;
    if (transform()->parent() == car->transform())
        transform()->SetLocalPosition({0.0f, 0.2f, depth * 0.5f + 0.5f});
    return true;
}

void RaceOpponentArrow::Update() {
    // The player's car may spawn after the arrow: wait for it frame by frame.
    if (!TakeCar()) return;
    IMissionGame* game = IMissionGame::Instance();
    const std::vector<CarController*> opponents = game ? game->OpponentCars() : std::vector<CarController*>{};
    if (opponents.empty() || !opponents.front()) return;
    const engine::Transform* car = _car->transform();
    const engine::Vector3 forward = car->forward();
    const engine::Vector3 rear = car->position() - 2.0f * forward;  // P
    const engine::Vector3 back = car->position() - forward;         // Q
    CarController* nearest = opponents.front();
    float p = glm::distance(nearest->transform()->position(), rear);
    float q = glm::distance(nearest->transform()->position(), back);
    for (CarController* opponent : opponents) {
        if (!opponent) continue;
        const engine::Vector3 at = opponent->transform()->position();
        const float u = glm::distance(at, rear);
        const float c = glm::distance(at, back);
        // Nearer to the rear point than to the one ahead of it: the opponent is behind the player.
        if (u < p && u < c) {
            nearest = opponent;
            p = u;
            q = c;
        }
    }
    _nearOpponent = nearest;
    _opacity = p >= q ? 0.0f : OpacityFor(p);
    if (engine::MeshRenderer* arrow = _arrow.Get()) arrow->material().color = glm::vec4(1.0f, 1.0f, 1.0f, _opacity);
    const engine::Vector3 target = nearest->transform()->position();
    if (glm::distance(target, transform()->position()) > 1e-4f) transform()->LookAt(target);
}
