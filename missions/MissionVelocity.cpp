/*
 * Runs a speed challenge in two phases: each running frame takes time off the timer and compares
 * the car's speed with the minimum, first waiting for it to be reached, then adding up paid time.
 * Too long below the minimum, or an expired timer, ends the run. The payout combines that time
 * with the game's stunt scores.
 */
#include "missions/MissionVelocity.h"

#include "engine/core/TypeRegistry.h"

#include <cmath>

#include "core/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "missions/IMissionGame.h"
#include "missions/MissionScriptable.h"
#include "vehicle/CarController.h"

namespace {
constexpr float kDropGrace = 0.5f;  // seconds below the speed before the run ends
}

void MissionVelocity::Reflect(engine::TypeBuilder<MissionVelocity>& type) {
    type.Inherit<Mission>();
    type.Field("_velocity", &MissionVelocity::_velocity);
}

void MissionVelocity::Start() {
    MissionEvent::Start();
    if (IMissionGame* game = IMissionGame::Instance())
        if (MissionScriptable* missions = game->MissionManager()) missions->setHaveIaCars(true);
    _timeVelocityUp = 0.0f;
}

void MissionVelocity::Update() {
    if (!Running()) return;
    const float dt = engine::Time::deltaTime();
    _timer -= dt;
    const auto* controller = _car->GetComponent<CarController>();
    // The absolute value makes reversing count as speed; without a controller the car counts as
    // standing still.
    const float kmh = controller ? std::fabs(controller->veloKmh) : 0.0f;
    const bool below = kmh < static_cast<float>(_velocity);
    if (_riseVelocity) {
        // From the moment the speed was reached every second counts, the ones below it too.
        _timeVelocityUp += dt;
        // Any frame back at the minimum clears the count, so separate short dips do not add up.
        _timerLose = below ? _timerLose + dt : 0.0f;
        if (below && _timerLose > kDropGrace) {
            EndRun();
            // Leaves before the timer check so that EndRun is not called twice in one frame.
            return;
        }
    } else if (!below) {
        // Only the flag changes here, so paid time starts with the next frame.
        _riseVelocity = true;
    }
    if (_timer < 0.0f) EndRun();
}

int MissionVelocity::Coins() const {
    IMissionGame* game = IMissionGame::Instance();
    // Part seconds are dropped: 12.9 pays for 12.
    const int seconds = static_cast<int>(std::trunc(_timeVelocityUp));
    const int stunts = game ? game->DriftScore() + game->HangTimeScore() + game->OvertakesScore() : 0;
    return Common::MissionVelocityTimeMultiplier * seconds + stunts;
}
