/*
 * Shows the closing panel of a free-ride event and leads back to free ride. The
 * RewardEventFreeRide message opens the panel and builds its line from the mission type and the
 * run's coin total. ButtonClose then goes through BackToFreeRide, which stores the car's place,
 * sets the mission type to Freeride and tells the run to switch. The line has to be built before
 * that, because the type it depends on is overwritten there.
 */
#include "missions/RewardMissionFreeRide.h"

#include "core/Configuration.h"
#include "core/GameMessenger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "missions/IMissionGame.h"
#include "missions/IMissionScreensGame.h"
#include "missions/MissionEvent.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"

void RewardMissionFreeRide::Reflect(engine::TypeBuilder<RewardMissionFreeRide>& type) {
    type.Field("_textDescription", &RewardMissionFreeRide::_textDescription)
        .Field("_rootObj", &RewardMissionFreeRide::_rootObj)
        .Method("ButtonClose", &RewardMissionFreeRide::ButtonClose);
}

void RewardMissionFreeRide::Awake() {
    // The subscription lasts until OnDestroy, so disabling the component in between does not end
    // it.
    GameMessenger::AddListener(GameMessageType::RewardEventFreeRide, this, &RewardMissionFreeRide::OnRewardEventFreeRide);
}

void RewardMissionFreeRide::OnDestroy() {
    GameMessenger::RemoveListener(GameMessageType::RewardEventFreeRide, this, &RewardMissionFreeRide::OnRewardEventFreeRide);
}

bool RewardMissionFreeRide::Shown() const { return _rootObj && _rootObj->activeSelf(); }

std::string RewardMissionFreeRide::Description(eMission mode, float coins) {
    if (mode != eMission::Drift && mode != eMission::Bills && mode != eMission::Velocity) return {};
    // Bills and velocity leave one more blank before the coins word, as the panel always has.
    const std::string gap = mode == eMission::Drift ? " " : "  ";
    return Configuration::GetLanguageValue("were_credited") + " " + Configuration::NumberToString(coins, 0) + gap +
           Configuration::GetLanguageValue("lbl_coins_exclamacion");
}

void RewardMissionFreeRide::OnRewardEventFreeRide() {
    if (_rootObj) _rootObj->SetActive(true);
    // Each new showing arms the close button again; ButtonClose then ignores repeated presses.
    _closing = false;
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (!missions) return;
    // The sum the run itself credited: its stunt shares included.
    const auto* run = dynamic_cast<const MissionEvent*>(missions->MissionInstance());
    // When there is no mission instance, or it is not a MissionEvent, the cast gives null and the
    // line reports 0 coins.
    const std::string line = Description(missions->MissionInfo.MissionType, run ? run->TotalCoins() : 0.0f);
    // An empty line means a mode this panel has no wording for, and the text already there stays.
    if (!line.empty() && _textDescription) _textDescription->text = line;
}

void RewardMissionFreeRide::ButtonClose() {
    if (_closing) return;
    _closing = true;
    BackToFreeRide();
}

void RewardMissionFreeRide::BackToFreeRide() {
    MissionScriptable* missions = MissionScreens::MissionManager();
    if (missions) missions->AccesFromFreeride = true;
    IMissionGame* game = IMissionGame::Instance();
    if (engine::GameObject* car = game ? game->CarGameObject() : nullptr) {
        const engine::Vector3 at = car->transform()->position();
        // Only x and z are kept, not the height. Without a car, the values stored earlier remain.
        engine::PlayerPrefs::SetFloat("SpawnX", at.x);
        engine::PlayerPrefs::SetFloat("SpawnZ", at.z);
    }
    // Set before BackToFreeMode, so anything that call reads from MissionInfo already finds
    // Freeride.
    if (missions) missions->MissionInfo.MissionType = eMission::Freeride;
    if (IMissionScreensGame* run = IMissionScreensGame::Instance()) run->BackToFreeMode();
}
