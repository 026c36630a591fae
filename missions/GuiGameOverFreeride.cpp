/*
 * Builds the result screen of a free-ride event and leads back to free ride. Awake blocks pausing,
 * reads the finished run from the mission manager and fills in the icon and texts that fit the
 * mission type; OnDestroy allows pausing again. The next button, the escape key and the reflected
 * method all end in continueFreeride, which a flag limits to one pass.
 */
#include "missions/GuiGameOverFreeride.h"

#include "engine/core/TypeRegistry.h"

#include <cmath>
#include <string>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "missions/IMissionScreensGame.h"
#include "missions/MissionEvent.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "missions/RewardMissionFreeRide.h"

namespace {
constexpr int kLineLength = 35;  // characters a line of the world-space texts

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Key(const char* key) { return Configuration::GetLanguageValue(key); }
}  // namespace

void GuiGameOverFreeride::Reflect(engine::TypeBuilder<GuiGameOverFreeride>& type) {
    type.Inherit<Gui>();
    type.Field("_btnNext", &GuiGameOverFreeride::_btnNext)
        .Field("_cant_coins", &GuiGameOverFreeride::_cant_coins)
        .Field("_seconds", &GuiGameOverFreeride::_seconds)
        .Field("_ico_drift", &GuiGameOverFreeride::_ico_drift)
        .Field("_ico_velocity", &GuiGameOverFreeride::_ico_velocity)
        .Field("_ico_bills", &GuiGameOverFreeride::_ico_bills)
        .Field("_drift", &GuiGameOverFreeride::_drift)
        .Field("_velocity", &GuiGameOverFreeride::_velocity)
        .Method("continueFreeride", &GuiGameOverFreeride::continueFreeride);
}

void GuiGameOverFreeride::Awake() {
    // Done before the early return below, so pausing is blocked even without a mission manager;
    // OnDestroy lifts the block unconditionally to match.
    if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->SetCanGoPause(false);
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (!missions) return;
    const eMission mode = missions->MissionInfo.MissionType;
    // The cast gives null when there is no mission or it is not a MissionEvent; the coin and
    // second counts then read 0.
    const auto* run = dynamic_cast<const MissionEvent*>(missions->MissionInstance());
    // The coins the run itself credited, its stunt shares included.
    const std::string amount = Configuration::NumberToString(run ? run->TotalCoins() : 0.0f, 0);
    const std::string coins = Configuration::DividirTexto(
        Key("lbl_congratulations_you_got") + " " + amount + " " + Key("lbl_coins_exclamacion"), kLineLength);
    // A case switches its own icon on and leaves the other icons as they are, so the icons must
    // start out hidden. Other mission types leave the texts and objects untouched.
    switch (mode) {
        case eMission::Velocity: {
            Show(_ico_velocity, true);
            if (_cant_coins) _cant_coins->SetText(coins);
            Show(_drift, false);
            Show(_velocity, true);
            const float seconds = run ? run->TimeVelocityUp() : 0.0f;
            if (_seconds)
                _seconds->SetText(Configuration::DividirTexto(Key("lbl_you_surprased") + " " +
                                                                  Configuration::NumberToString(seconds, 0) + " " + Key("lbl_seconds"),
                                                              kLineLength));
            break;
        }
        case eMission::Bills:
            Show(_ico_bills, true);
            if (_cant_coins) _cant_coins->SetText(coins);
            Show(_drift, false);
            Show(_velocity, false);
            break;
        case eMission::Drift:
            Show(_ico_drift, true);
            if (_cant_coins) _cant_coins->SetText(coins);
            Show(_drift, true);
            Show(_velocity, false);
            break;
        default:
            break;
    }
}

void GuiGameOverFreeride::OnDestroy() {
    if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->SetCanGoPause(true);
}

void GuiGameOverFreeride::pressButton(engine::GameObject* button) {
    // The null test matters when _btnNext is unset: a null press would otherwise compare equal to
    // it and leave the screen.
    if (button && button == _btnNext.Get()) continueFreeride();
}

void GuiGameOverFreeride::continueFreeride() {
    if (_pressNext) return;
    // Set before the call, so an escape following a button press finds the flag up. Nothing in the
    // class resets it.
    _pressNext = true;
    RewardMissionFreeRide::BackToFreeRide();
}
