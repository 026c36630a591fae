/*
 * Manages the pool of traffic cars: clears them away at the start, shows or hides them by mission,
 * marks the distant ones as far and picks a car for reuse. Update also caches the player's car,
 * which getIaCar prefers over asking TrafficContext again.
 */
#include "city/IaCarList.h"

#include <cmath>

#include "city/AICarScript.h"
#include "city/TrafficContext.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

void IaCarList::Reflect(engine::TypeBuilder<IaCarList>& type) { type.Field("_IaCars", &IaCarList::_IaCars); }

void IaCarList::OnEnable() {
    if (!_firstEnabled) return;
    _firstEnabled = false;
    clearZone();
    manageIaCars();
}

void IaCarList::clearZone() {
    for (auto& car : _IaCars)
        if (auto* c = car.Get()) c->moveAwey();
}

void IaCarList::manageIaCars() { StartRoutine(ShowOrHide()); }

engine::Routine IaCarList::ShowOrHide() {
    co_await engine::WaitForSeconds(2.0f);
    // Asked after the wait, so the mission's state at that moment decides.
    const bool traffic = TrafficContext::MissionHasTraffic();
    for (auto& car : _IaCars)
        if (auto* c = car.Get(); c && !c->IsBillsCar()) c->gameObject()->SetActive(traffic);
}

void IaCarList::Update() {
    if (!_Car.Get()) {
        _Car = TrafficContext::PlayerCar();
        return;
    }
    // Six frames are counted and the seventh does the work, which spreads the cost of the distance
    // checks.
    if (_frameCount < 6) {
        ++_frameCount;
        return;
    }
    _frameCount = 0;
    const engine::Vector3 player = _Car->position();
    for (auto& car : _IaCars)
        if (auto* c = car.Get()) c->setFarCar(glm::distance(c->transform()->position(), player) > 125.0f);
}

// Hands out each list slot once in order, then recycles. The first car beyond 300 m or over 50 m
// behind the player wins at once; otherwise the one farthest to the side among those beyond 200 m,
// so at 250 m an offset of 90 beats 40; failing that, simply the farthest. The result can be null,
// for instance with an empty list.
AICarScript* IaCarList::getIaCar() {
    if (_IaCars.empty()) return nullptr;
    if (_iaCarsCont < static_cast<int>(_IaCars.size())) return _IaCars[static_cast<std::size_t>(_iaCarsCont++)].Get();
    engine::Transform* player = _Car.Get() ? _Car.Get() : TrafficContext::PlayerCar();
    if (!player) return _IaCars.front().Get();
    AICarScript* remembered = nullptr;
    float widest = -1.0f;
    for (auto& ref : _IaCars) {
        AICarScript* c = ref.Get();
        if (!c) continue;
        const engine::Vector3 at = c->transform()->position();
        const float d = glm::distance(at, player->position());
        const engine::Vector3 p = player->InverseTransformPoint(at);
        if (d > 300.0f || p.z < -50.0f) return c;  // far away or well behind: nobody misses it
        if (d > 200.0f && std::abs(p.x) > widest) {
            widest = std::abs(p.x);
            remembered = c;
        }
    }
    if (remembered) return remembered;
    AICarScript* farthest = nullptr;
    float best = -1.0f;
    for (auto& ref : _IaCars) {
        AICarScript* c = ref.Get();
        if (!c) continue;
        const float d = glm::distance(c->transform()->position(), player->position());
        if (d > best) {
            best = d;
            farthest = c;
        }
    }
    return farthest;
}

// Destroys the list's own object along with the cars, so the component is finished after this
// call.
void IaCarList::removeIaCars() {
    for (auto& car : _IaCars)
        if (auto* c = car.Get()) engine::Object::Destroy(c->gameObject());
    _IaCars.clear();
    engine::Object::Destroy(gameObject());
}
