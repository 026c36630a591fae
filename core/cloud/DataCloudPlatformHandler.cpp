/*
 * Carries the player's progress to the platform's saved games and back as one blob of inventory
 * and settings. Save, OpenSavedGame and LoadSavedGame each go through Begin, which admits one
 * operation at a time and numbers it; the cloud's answer must match that number while the handler
 * still waits, otherwise it is dropped. Update answers in the cloud's place when the time runs
 * out. A loaded blob passes through ReadBlob and then ProcessSavedData, which checks both parts
 * before it wipes the stored settings and rebuilds them.
 */
#include "core/cloud/DataCloudPlatformHandler.h"

#include <sys/utsname.h>

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/BinaryCodec.h"
#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/storage/PlayerPrefs.h"
#include "garage/MyStore.h"
#include "garage/StoreInventorySerializer.h"
#include "missions/MissionScreens.h"
#include "missions/MissionScriptable.h"
#include "platform/Cloud.h"
#include "platform/SocialPlatformHandler.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kClass = "DataCloudPlatformHandler";

// Stored settings of this device that a restore keeps, each only when present.
constexpr const char* kKeptTexts[] = {
    "NewContentShowedVersion", "key_time_max", "epic_container_start", "epic_container_restart",
    "epic_prize_redeem_small", "epic_prize_redeem", "epic_container_version", "lastTimeVideoRewardedActive",
    "DailyGiftList", "NextTimeToClaimDailyGift", "LastGiftDate",
};
// "Consent_value" keeps the player's consent answer; "fixedDateUnity" keeps the one-time date
// clean-up from running again over the dates a restore kept.
constexpr const char* kKeptInts[] = {
    "session_counter", "new_event_epic_container_showed", "key_ammount", "key_ammount_day", "TotalMissionsComplete",
    "VideoRewardedShown", "SaveDefaultDailyGiftList", "PushActualDailyGift", "ActualGiftPosition",
    "ActualDailyGiftClaimed", "DailyGiftCompleteCicles", "Consent_value", "fixedDateUnity",
};

}  // namespace

// Held in a function-local static, so it exists from the first call on; the reference lets callers
// replace a link at any time, and LocalNow and DeviceModel look at it on every call.
DataCloudPlatformHandler::Links& DataCloudPlatformHandler::Services() {
    static Links links;
    return links;
}

void DataCloudPlatformHandler::Reflect(engine::TypeBuilder<DataCloudPlatformHandler>& type) {
    type.Field("_timeout", &DataCloudPlatformHandler::_timeout).Field("_debug", &DataCloudPlatformHandler::_debug);
}

void DataCloudPlatformHandler::Awake() {
    // The social handler on the same object comes first, the singleton only when there is none.
    // Either is told that this handler now serves its saved games.
    SocialPlatformHandler* social = gameObject()->GetComponent<SocialPlatformHandler>();
    if (!social) social = SocialPlatformHandler::Instance();
    _social = social;
    if (social) social->SetSavedGames(this);
}

void DataCloudPlatformHandler::OnDestroy() {
    // Withdraws only its own registration: if another handler has taken the place since, that one
    // stays.
    if (SocialPlatformHandler* social = _social.Get(); social && social->SavedGames() == this) social->SetSavedGames(nullptr);
}

void DataCloudPlatformHandler::Debug(const std::string& line) const {
    if (_debug) engine::Log::Debug(fmt::format("{} - {}", kClass, line));
}

DateTime DataCloudPlatformHandler::LocalNow() {
    if (Services().localNow) return Services().localNow();
    return DeviceClock::System().LocalNow();
}

std::string DataCloudPlatformHandler::DeviceModel() {
    if (Services().deviceModel) return Services().deviceModel();
    utsname name{};
    if (uname(&name) != 0) return "desktop";
    return fmt::format("{} {}", name.sysname, name.machine);
}

DateTime DataCloudPlatformHandler::DescriptionDate(const std::string& description) {
    // Without a bar, find returns npos and substr keeps the whole text, so a bare date still
    // reads. "20240305142530|Linux x86_64" yields the 14 digits.
    return DateTimeText::FromCompact(std::string_view(description).substr(0, description.find('|')))
        .value_or(DateTimeMinValue());
}

// ---- the blob ----

std::string DataCloudPlatformHandler::WriteBlob(DateTime date, std::string_view inventory, std::string_view settings) {
    BinaryWriter writer;
    writer.WriteString(DateTimeText::ToCompact(date));
    // Each length precedes its bytes so that ReadBlob can split them again: 3 inventory and 5
    // settings bytes are written as 3, the 3 bytes, 5, the 5 bytes.
    writer.WriteInt32(static_cast<int32_t>(inventory.size()));
    writer.WriteBytes(inventory);
    writer.WriteInt32(static_cast<int32_t>(settings.size()));
    writer.WriteBytes(settings);
    return writer.Bytes();
}

std::optional<sSavedGameData> DataCloudPlatformHandler::ReadBlob(std::string_view bytes) {
    BinaryReader reader(bytes);
    const auto date = reader.ReadString();
    // The date serves only as a validity check here and is not returned; PlayedTime and
    // LastSavedTime stay at their defaults until LoadSavedGame fills them.
    if (!date || !DateTimeText::FromCompact(*date)) return std::nullopt;
    sSavedGameData data;
    const auto inventoryLength = reader.ReadInt32();
    // The sign is tested before the cast, because -1 as size_t would become a huge length.
    if (!inventoryLength || *inventoryLength < 0) return std::nullopt;
    auto inventory = reader.ReadBytes(static_cast<size_t>(*inventoryLength));
    if (!inventory) return std::nullopt;
    const auto settingsLength = reader.ReadInt32();
    if (!settingsLength || *settingsLength < 0) return std::nullopt;
    auto settings = reader.ReadBytes(static_cast<size_t>(*settingsLength));
    // Leftover bytes mean that the lengths do not describe this data, so the whole blob is
    // rejected rather than partly used.
    if (!settings || reader.Remaining() != 0) return std::nullopt;
    data.StoreData = std::move(*inventory);
    data.ConfigurationData = std::move(*settings);
    return data;
}

// ---- operations ----

void DataCloudPlatformHandler::InitTimeout() {
    _timer = 0.0f;
    _waiting = true;
}

bool DataCloudPlatformHandler::Begin(const char* what) {
    if (_waiting) {
        engine::Log::Warning(fmt::format("{} - {} refused: another operation awaits its answer", kClass, what));
        return false;
    }
    // Each operation's number is captured by its cloud callback; Current compares the two, so an
    // answer to an earlier operation finds a different number and is ignored. A refused call does
    // not get this far and leaves the running operation and its timer alone.
    ++_operation;
    InitTimeout();
    return true;
}

void DataCloudPlatformHandler::Update() {
    if (!_waiting) return;
    // Real time: the menus may run at time scale 0, and a scaled wait would never end.
    _timer += engine::Time::unscaledDeltaTime();
    // Exactly _timeout seconds still counts as waiting; with the default of 15 the answer comes in
    // the first frame beyond it.
    if (_timer <= _timeout) return;
    // Cleared before the callbacks run, so that a cloud answer arriving later fails Current.
    _waiting = false;
    Debug("time-out: no answer");
    if (auto callback = std::exchange(_Ext_SaveCallback, nullptr)) callback(false);
    if (auto callback = std::exchange(_Ext_openGameCallback, nullptr)) callback(false, TimeSpan::min(), "error");
    if (auto callback = std::exchange(_Ext_loadCallback, nullptr)) callback(false);
}

void DataCloudPlatformHandler::Save(SaveCallback pCallback) {
    // A refused caller is answered at once and its callback is never stored, so the waiting
    // operation keeps its own.
    if (!Begin("Save")) {
        if (pCallback) pCallback(false);
        return;
    }
    _Ext_SaveCallback = std::move(pCallback);
    MyStore* store = MyStore::Instance();
    if (!store || !store->IsCatalogueReady()) {
        // A blob without the inventory would take the player's coins on the next restore.
        engine::Log::Error(fmt::format("{} - no coin store: nothing saved", kClass));
        // This failure is known at once, so the wait ends here instead of running into the
        // time-out.
        _waiting = false;
        if (auto callback = std::exchange(_Ext_SaveCallback, nullptr)) callback(false);
        return;
    }
    Configuration& configuration = Configuration::Instance();
    const DateTime now = LocalNow();
    const std::string blob = WriteBlob(now, store->getByteSave(), configuration.getByteSave());
    configuration.UpdateTotalPlayedTime();
    const TimeSpan played = configuration.getTotalPlayedTime();
    Cloud* cloud = Cloud::Instance();
    // Returns with _waiting still set: Update calls back with false once the time-out passes, and
    // until then Begin refuses other operations.
    if (!_social || !_social.Get()->Logued() || !cloud) {
        Debug("Save: not signed in (or no cloud adapter); the time-out answers");
        return;
    }
    // The answer may come after this component is destroyed, so the lambda holds a Ref and checks
    // it for null instead of capturing this.
    engine::Ref<DataCloudPlatformHandler> self(this);
    const int operation = _operation;
    cloud->SaveGame(blob, played, Configuration::DateTimeUnParse(now) + "|" + DeviceModel(), [self, operation](bool ok) {
        DataCloudPlatformHandler* handler = self.Get();
        if (!handler || !handler->Current(operation)) return;
        // The wait ends before the callback runs, so the callback can start another operation
        // without being refused by Begin.
        handler->_waiting = false;
        if (ok) Configuration::Instance().setGPSLastSaveTime(LocalNow());
        handler->Debug(ok ? "Save: committed" : "Save: the platform refused the commit");
        if (auto callback = std::exchange(handler->_Ext_SaveCallback, nullptr)) callback(ok);
    });
}

void DataCloudPlatformHandler::OpenSavedGame(OpenCallback pOpenSavedGamecallback) {
    if (!Begin("OpenSavedGame")) {
        if (pOpenSavedGamecallback) pOpenSavedGamecallback(false, TimeSpan::zero(), "error");
        return;
    }
    _Ext_openGameCallback = std::move(pOpenSavedGamecallback);
    Cloud* cloud = Cloud::Instance();
    // There is no sign-in check here, unlike in Save and LoadSavedGame; without a cloud adapter
    // the time-out gives the answer.
    if (!cloud) return;
    engine::Ref<DataCloudPlatformHandler> self(this);
    const int operation = _operation;
    cloud->OpenSavedGame([self, operation](bool found, TimeSpan played, const std::string& description) {
        DataCloudPlatformHandler* handler = self.Get();
        if (!handler || !handler->Current(operation)) return;
        handler->_waiting = false;
        handler->_savedGameData.PlayedTime = played;
        bool result = false;
        if (found) {
            handler->_savedGameData.LastSavedTime = DescriptionDate(description);
            // A slot whose description has no readable date counts as not found, because
            // DescriptionDate returns the minimum date for it; the played time and description are
            // still passed on.
            result = handler->_savedGameData.LastSavedTime != DateTimeMinValue();
            handler->Debug("openSavedGameCallback handler true");
        } else {
            handler->Debug("openSavedGameCallback handler false");
        }
        if (auto callback = std::exchange(handler->_Ext_openGameCallback, nullptr)) callback(result, played, description);
    });
}

void DataCloudPlatformHandler::LoadSavedGame(LoadCallback pCallback) {
    if (!Begin("LoadSavedGame")) {
        if (pCallback) pCallback(false);
        return;
    }
    _Ext_loadCallback = std::move(pCallback);
    Cloud* cloud = Cloud::Instance();
    if (!_social || !_social.Get()->Logued() || !cloud) {
        Debug("LoadSavedGame: not signed in (or no cloud adapter); the time-out answers");
        return;
    }
    engine::Ref<DataCloudPlatformHandler> self(this);
    const int operation = _operation;
    cloud->LoadGameData([self, operation](const std::string& bytes) {
        DataCloudPlatformHandler* handler = self.Get();
        if (!handler || !handler->Current(operation)) return;
        handler->_waiting = false;
        // The played time and date of the slot this load opened, not of an earlier open.
        bool restored = false;
        if (Cloud* opened = Cloud::Instance()) {
            handler->_savedGameData.PlayedTime = TimeSpan(opened->Game().playedTimeMs);
            handler->_savedGameData.LastSavedTime = DescriptionDate(opened->Game().description);
        }
        if (auto blob = ReadBlob(bytes)) {
            // ReadBlob fills only the two byte parts, and ProcessSavedData writes the played time
            // and date into the configuration, so both must be set before that call.
            blob->PlayedTime = handler->_savedGameData.PlayedTime;
            blob->LastSavedTime = handler->_savedGameData.LastSavedTime;
            // Stored before the restore is tried, so SavedGameData shows the downloaded parts even
            // when ProcessSavedData then refuses them.
            handler->_savedGameData.StoreData = blob->StoreData;
            handler->_savedGameData.ConfigurationData = blob->ConfigurationData;
            restored = handler->ProcessSavedData(*blob);
        } else {
            engine::Log::Error(fmt::format("{} - the saved game is not a whole blob ({} bytes); nothing restored", kClass,
                                           bytes.size()));
        }
        if (auto callback = std::exchange(handler->_Ext_loadCallback, nullptr)) callback(restored);
    });
}

void DataCloudPlatformHandler::ShowSavedGames() {
    if (Cloud* cloud = Cloud::Instance()) cloud->ShowSavedGames();
}

// ---- the restore ----

bool DataCloudPlatformHandler::ProcessSavedData(const sSavedGameData& pSavedGameData) {
    // Everything is checked before anything is wiped.
    MyStore* store = MyStore::Instance();
    if (!store || !store->IsCatalogueReady()) {
        engine::Log::Error(fmt::format("{} - no coin store to restore into; nothing restored", kClass));
        return false;
    }
    if (!Configuration::IsValidByteSave(pSavedGameData.ConfigurationData)) {
        engine::Log::Error(fmt::format("{} - the saved settings do not read; nothing restored", kClass));
        return false;
    }
    // A trial read into a local object that is thrown away afterwards; the store itself is not
    // touched until setByte below.
    KvLib::Store::StoreInventorySerializer inventory;
    if (!inventory.DeserializeFromByteArray(pSavedGameData.StoreData)) {
        engine::Log::Error(fmt::format("{} - the saved inventory does not read; nothing restored", kClass));
        return false;
    }

    // 1. What this device keeps.
    Configuration& configuration = Configuration::Instance();
    const bool music = configuration.getMusic();
    const bool sound = configuration.getSound();
    const bool rated = configuration.GetRated();
    const eLanguage language = Configuration::getLanguague();
    const eControls controls = configuration.getControls();
    const eControlSide side = configuration.getControlSide();
    const int controlsChanged = configuration.GetControlsChanged();
    const bool restartHintShown = configuration.GetTutorialRestartMissionShowed();
    const eTutorialState tutorial = configuration.GetTutorialState();
    const int tutorialRestarts = configuration.GetTutorialRestartedMission();
    const bool controlSelectionShown = configuration.GetControlSelectionShowed();
    // Written back as the very last step, after the saved settings are applied, so the device's
    // own count is the one that remains.
    const int missionsFinished = configuration.getMissionsFinished();
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int>> ints;
    // The marker is passed as the default, so getting it back means the key is absent; such a key
    // is not written back and stays absent after the wipe instead of gaining a made-up value.
    for (const char* key : kKeptTexts)
        if (std::string value = PlayerPrefs::GetString(key, NULL_STRING_VALUE); value != NULL_STRING_VALUE)
            texts.emplace_back(key, std::move(value));
    for (const char* key : kKeptInts)
        if (const int value = PlayerPrefs::GetInt(key, NULL_INT_VALUE); value != NULL_INT_VALUE) ints.emplace_back(key, value);

    // One transaction for the stored settings from the wipe to the end: a restore cut short by a
    // crash leaves the settings as they were, and one commit costs far less than a thousand.
    struct Batch {
        // Tied to scope, so the transaction closes on every way out of the function. It is
        // declared after the checks, so a refused restore opens none.
        Batch() { PlayerPrefs::BeginBatch(); }
        ~Batch() { PlayerPrefs::EndBatch(); }
    } batch;

    // 2, 3. Wipe, and write the kept values back.
    PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : texts) PlayerPrefs::SetString(key, value);
    for (const auto& [key, value] : ints) PlayerPrefs::SetInt(key, value);

    // 4. The cloud bookkeeping of the restored save.
    configuration.setGPSLastSaveTime(pSavedGameData.LastSavedTime);
    configuration.setTotalPlayedTime(pSavedGameData.PlayedTime);
    configuration.setGPSSavedGameLoaded(true);

    // 5. The device's own settings.
    configuration.setMusic(music);
    configuration.setSound(sound);
    configuration.SetRated(rated);
    Configuration::setLanguague(language);
    configuration.setControls(controls);
    configuration.setControlSide(side);
    configuration.SetControlsChanged(controlsChanged);
    // This setter takes no value and can only mark the hint as shown, so it is called just when
    // the device had it marked.
    if (restartHintShown) configuration.SetTutorialRestartMissionShowed();
    configuration.SetTutorialState(tutorial);
    if (tutorialRestarts > 0) configuration.SetTutorialRestartedMission();
    if (controlSelectionShown) configuration.SetControlSelectionShowed();

    // 6, 7. The saved settings and mission results, then the missions as the file now holds them.
    if (!configuration.setByteSave(pSavedGameData.ConfigurationData))
        engine::Log::Error(fmt::format("{} - the saved settings could not be applied", kClass));
    if (MissionScriptable* missions = MissionScreens::MissionManager())
        missions->LoadStates();
    else
        engine::Log::Warning(fmt::format("{} - no mission catalogue to reload", kClass));

    // 8. The coin store's inventory.
    store->Reset();
    if (!store->setByte(pSavedGameData.StoreData))
        engine::Log::Error(fmt::format("{} - the saved inventory could not be applied", kClass));
    // Runs after Reset and setByte, so that what gets saved is the inventory just read, not the
    // one from before.
    store->SaveStorage();

    // 9.
    configuration.setMissionsFinished(missionsFinished);
    Debug("ProcessSavedData: restored");
    return true;
}
