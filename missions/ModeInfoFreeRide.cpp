/*
 * Fills the free-ride page of the information popup from stored statistics. Awake reads the counts
 * and rewards, so the page shows the values of that moment, while the driven time is asked for at
 * display. ISetModeInfo then builds one row per entry of the mission list and joins title,
 * picture, count and reward by index.
 */
#include "missions/ModeInfoFreeRide.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/UiImage.h"
#include "missions/GuiLevelSelector.h"
#include "missions/ItemFreeRideInfo.h"
#include "ui/LanguageText.h"

void ModeInfoFreeRide::Reflect(engine::TypeBuilder<ModeInfoFreeRide>& type) {
    type.Field("_timePlayed", &ModeInfoFreeRide::_timePlayed)
        .Field("_scroll", &ModeInfoFreeRide::_scroll)
        .Field("_itemInfo", &ModeInfoFreeRide::_itemInfo)
        .Field("_missionTitles", &ModeInfoFreeRide::_missionTitles)
        .Field("_backgroundImages", &ModeInfoFreeRide::_backgroundImages)
        .Field("_missionsFreeride", &ModeInfoFreeRide::_missionsFreeride)
        .Field("_missionTitleTrasnaltionId", &ModeInfoFreeRide::_missionTitleTrasnaltionId);
}
CITYDRIVE_REGISTER_COMPONENT(ModeInfoFreeRide)

void ModeInfoFreeRide::Awake() {
    // The key order fixes the index: 0 bills, 1 drift, 2 velocity. The lists authored in the
    // editor must follow it, or a title would stand beside another mission's numbers.
    for (const char* key : {"billMissionPlayingKey", "driftMissionPlayingKey", "velocityMissionPlayingKey"})
        _ammountsOfTimesPlayed.push_back(engine::PlayerPrefs::GetInt(key, 0));
    for (const char* key : {"billMissionRewardKey", "driftMissionRewardKey", "velocityMissionRewardKey"})
        _totalMissionRewards.push_back(engine::PlayerPrefs::GetFloat(key, 0.0f));
}

std::string ModeInfoFreeRide::FormatPlayedTime(float seconds) {
    // Converting NaN or infinity to an integer is undefined in C++, so such values become 0 first,
    // as do negative ones.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    const auto whole = static_cast<long long>(seconds);
    // 3725.9 seconds are cut to 3725 and give 01:02:05. Hours are not wrapped, so 360000 gives
    // 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, (whole / 60) % 60, whole % 60);
}

void ModeInfoFreeRide::ISetModeInfo(eMission mode) {
    gameObject()->SetActive(true);
    if (_timePlayed) _timePlayed->text = FormatPlayedTime(Configuration::Instance().GetFreeRideTimeToRate());
    // Only the length of _missionsFreeride matters here: with three entries and two titles, the
    // third row is made but gets no title text from the list.
    for (std::size_t k = 0; k < _missionsFreeride.size(); ++k) {
        engine::GameObject* object = engine::Template::Instantiate(_itemInfo, _scroll.Get());
        auto* row = object ? object->GetComponent<ItemFreeRideInfo>() : nullptr;
        // The same template serves the rows, so after one failure the next would be expected to
        // fail too; the unusable object is removed and the loop ends.
        if (row == nullptr) {
            if (object) engine::Object::Destroy(object);
            break;
        }
        object->SetActive(true);
        // The editor arrays are parallel; a shorter one leaves its part of the row as authored.
        if (row->LanguageTextLabel() && k < _missionTitleTrasnaltionId.size())
            row->LanguageTextLabel()->SetId(_missionTitleTrasnaltionId[k]);
        if (row->BackgroundMissionImage() && k < _backgroundImages.size())
            row->BackgroundMissionImage()->sprite = _backgroundImages[k];
        if (row->MissionTitle() && k < _missionTitles.size()) row->MissionTitle()->text = _missionTitles[k];
        if (row->MissionPlayedQuantity() && k < _ammountsOfTimesPlayed.size())
            row->MissionPlayedQuantity()->text = std::to_string(_ammountsOfTimesPlayed[k]);
        if (row->MissionRewardQuantity() && k < _totalMissionRewards.size())
            row->MissionRewardQuantity()->text =
                "<sprite=0>" + Configuration::NumberToString(_totalMissionRewards[k], 0);
        // Comes after SetId, so the refresh works with the new identifier.
        if (row->LanguageTextLabel()) row->LanguageTextLabel()->ChangeLanguage(true);
    }
    if (GuiLevelSelector* selector = GuiLevelSelector::Instance()) selector->SelectLevel(static_cast<int>(mode), 0);
}
