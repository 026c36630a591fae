/*
 * Scores a timed run by the bills picked up from one marked traffic car. Start schedules a
 * repeating tick that first finds that car and from then on drops bills at it, while Update runs
 * the clock separately. Each pickup reported through addBillCollected raises the count that Coins
 * turns into pay.
 */
#include "missions/MissionBills.h"

#include "engine/core/TypeRegistry.h"

#include "city/AICarScript.h"
#include "core/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "missions/IMissionGame.h"
#include "missions/MissionScriptable.h"

namespace {
constexpr float kFirstDrop = 1.0f;     // seconds after the start
constexpr float kDropEvery = 0.5f;
constexpr float kBillClearance = 3.5f;  // a bill still lying this near the car blocks the next one
constexpr float kDropHeight = 1.0f;
}  // namespace

void MissionBills::Reflect(engine::TypeBuilder<MissionBills>& type) {
    type.Inherit<Mission>();
    type.Field("_bill", &MissionBills::_bill);
}

void MissionBills::Start() {
    MissionEvent::Start();
    if (IMissionGame* game = IMissionGame::Instance())
        if (MissionScriptable* missions = game->MissionManager()) missions->setHaveIaCars(false);
    InvokeRepeating([this] { spawnIaCarBills(); }, kFirstDrop, kDropEvery, "spawnIaCarBills");
}

void MissionBills::Update() {
    if (!Running()) return;
    _timer -= engine::Time::deltaTime();
    if (_timer < 0.0f) EndRun();
}

void MissionBills::addBillCollected() {
    if (_finished) return;
    ++_contBillsCollect;
}

AICarScript* MissionBills::getIaCarBills() {
    for (AICarScript* car : engine::GameObject::FindObjectsOfType<AICarScript>())
        if (car->IsBillsCar()) return car;
    return nullptr;
}

void MissionBills::spawnIaCarBills() {
    if (!_iaCarBills) {
        _iaCarBills = getIaCarBills();
        if (!_iaCarBills && !_warnedNoBillsCar) {
            // The flag keeps this to one warning, while the search itself goes on with each tick.
            _warnedNoBillsCar = true;
            engine::Log::Warning("MissionBills: no traffic car drops bills in this city; no bills are dropped");
        }
        // The tick that finds the car drops nothing, so the first bill comes 1.5 s after the start
        // at the earliest.
        return;
    }
    const engine::Vector3 at = _iaCarBills->transform()->position();
    if (engine::PhysicsSystem* physics = engine::PhysicsSystem::Current()) {
        // Triggers are included so that a bill with a trigger collider blocks too. Collider size
        // aside, a car moving 2 m per tick drops on every second tick: after 2 m the last bill is
        // still within 3.5 m, after 4 m it is not.
        for (engine::Collider* near : physics->OverlapSphere(at, kBillClearance, engine::PhysicsWorld::kAllLayers,
                                                            engine::QueryTriggers::Collide))
            if (near->gameObject()->CompareTag("Coin")) return;
    }
    if (_bill.path.empty()) return;
    if (engine::GameObject* bill = engine::Template::Instantiate(_bill, transform()))
        bill->transform()->SetPositionAndRotation(at + engine::Vector3(0.0f, kDropHeight, 0.0f), engine::Quat::Identity());
}

int MissionBills::Coins() const {
    IMissionGame* game = IMissionGame::Instance();
    const int stunts = game ? game->DriftScore() + game->HangTimeScore() + game->OvertakesScore() : 0;
    // Bills pay even without a run controller; only the stunt part then falls to 0.
    return Common::MissionBillsCoinsMultiplier * _contBillsCollect + stunts;
}
