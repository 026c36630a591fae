// The cloud save's settings bytes: what Configuration carries to another device and how it takes
// them back (the marked block of Configuration.h).
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "core/Common.h"
#include "core/Configuration.h"
#include "core/MissionsData.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kClass = "Configuration";

// The modes whose results travel, in the order they are written.
constexpr eMission kCarriedModes[] = {eMission::Arrive, eMission::Checkpoint, eMission::Truck, eMission::Park,
                                      eMission::Race};

// The free-ride reward and rate values, in the order they are written.
constexpr const char* kFloatKeys[] = {Common::freeRideTimeToRate, "velocityMissionRewardKey", "billMissionRewardKey",
                                      "driftMissionRewardKey"};
constexpr const char* kIntKeys[] = {"velocityMissionPlayingKey", "billMissionPlayingKey", "driftMissionPlayingKey"};

// What a key outside the mission results may hold.
enum class Kind { Float, Int, Car };

// Every key of the settings bytes that is not a mission result, with its kind.
const std::unordered_map<std::string, Kind>& SettingKeys() {
    // Built on the first call and kept for the life of the process: the map is allocated once and
    // never deleted, so the returned reference stays usable even while other static objects are
    // being destroyed.
    static const auto* keys = [] {
        auto* map = new std::unordered_map<std::string, Kind>();
        for (const char* key : kFloatKeys) map->emplace(key, Kind::Float);
        for (const char* key : kIntKeys) map->emplace(key, Kind::Int);
        map->emplace(Common::keyCar, Kind::Car);
        for (int n = 0; n < kCarCount; ++n) {
            const auto car = static_cast<eCar>(n);
            // Each car contributes five integer keys. They come from the same CarConfigurations
            // functions that addCarKeys uses, so the list of accepted keys follows the writer when
            // a key's form changes.
            for (const std::string& key : {CarConfigurations::PaintKey(car), CarConfigurations::WheelKey(car),
                                           CarConfigurations::ExhaustKey(car), CarConfigurations::SpoilerKey(car),
                                           CarConfigurations::UpgradesKey(car)})
                map->emplace(key, Kind::Int);
        }
        return map;
    }();
    return *keys;
}

bool Carried(int mode) {
    return std::any_of(std::begin(kCarriedModes), std::end(kCarriedModes),
                       [mode](eMission carried) { return static_cast<int>(carried) == mode; });
}

struct MissionKey {
    int mode = 0;
    int number = 0;
    char field = 'S';
};

// "M" + mode digit + "N" + number + "S", "P" or "T", exactly as the writer forms it: a carried mode,
// a number without sign or leading zeros within the mode's mission count.
std::optional<MissionKey> ParseMissionKey(std::string_view key) {
    // The shortest key that can pass has five characters, such as "M1N0S": the mode is a single
    // digit at index 1, the number starts at index 3 and the field letter is last.
    if (key.size() < 5 || key[0] != 'M' || key[2] != 'N') return std::nullopt;
    if (key[1] < '0' || key[1] > '9') return std::nullopt;
    MissionKey out;
    out.mode = key[1] - '0';
    out.field = key.back();
    if (out.field != 'S' && out.field != 'P' && out.field != 'T') return std::nullopt;
    // Drops the three leading characters and the field letter: for "M1N12S" the length is 6, so
    // two characters are taken from index 3, giving "12".
    const std::string_view digits = key.substr(3, key.size() - 4);
    // Refusing leading zeros leaves one spelling for each mission, so "07" cannot stand beside
    // "7". The limit of six digits keeps the number at 999999 or below, which std::stoi can always
    // hold in an int.
    if (digits.empty() || digits.size() > 6 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    out.number = std::stoi(std::string(digits));
    // The mode is tested first, so the mission count is asked only for a mode that the save
    // carries. Numbers count from zero, which makes the count itself already out of range.
    if (!Carried(out.mode) || out.number >= MissionsData::GetMissionsAmmount(static_cast<eMission>(out.mode)))
        return std::nullopt;
    return out;
}

// The shape the older game gave mission results: "M" and an "N" after it.
bool IsMissionKeyForm(std::string_view key) { return !key.empty() && key[0] == 'M' && key.find('N', 1) != std::string_view::npos; }

// A value text whose type letter is known and whose number reads.
bool ValidValue(std::string_view value) {
    // Accepts "i12" and also "fNaN", but not a bare "12". Only readability is judged here; whether
    // the type and range suit the key is decided later, key by key.
    if (value.empty()) return false;
    if (value[0] == 'i') return ConfigurationSerializer::ParseInt(value.substr(1)).has_value();
    if (value[0] == 'f') return ConfigurationSerializer::ParseFloat(value.substr(1)).has_value();
    return false;
}

// The type letter must match: "f3" gives no integer even though its number is whole.
std::optional<int> IntOf(std::string_view value) {
    if (value.empty() || value[0] != 'i') return std::nullopt;
    return ConfigurationSerializer::ParseInt(value.substr(1));
}

// A finite float value; an integer or a value that is not finite is not one.
std::optional<float> FloatOf(std::string_view value) {
    if (value.empty() || value[0] != 'f') return std::nullopt;
    auto number = ConfigurationSerializer::ParseFloat(value.substr(1));
    // ParseFloat reads "NaN" and "Infinity" as values, so they have to be turned away here before
    // they can reach a preference or a mission time.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

// Only logs. The caller must itself leave the value unapplied.
void Skip(const std::string& key, const char* why) {
    engine::Log::Warning(fmt::format("{} - cloud setting '{}' skipped: {}", kClass, key, why));
}

}  // namespace

// ---- writing ----

std::string Configuration::getByteSave() {
    // The key list is a member that outlives the call, so it is emptied first; otherwise keys from
    // an earlier save that are no longer due would be written again.
    keyList.Clear();
    for (eMission mode : kCarriedModes) addMissionKeys(mode);
    addMissionsTimesAndReward();
    addCarKeys();
    return keyList.SerializeToByteArray();
}

// Writes up to three keys for each mission and leaves out whatever still has its starting value,
// which keeps the save small. The reader takes an absent state or prize as 0 and an absent time as
// none.
void Configuration::addMissionKeys(eMission mode) {
    const int count = MissionsData::GetMissionsAmmount(mode);
    for (int n = 0; n < count; ++n) {
        const MissionState* state = MissionsData::GetStateMission(mode, n);
        // Ends the whole mode, not just this mission: nothing after the first number without a
        // record is written.
        if (!state) return;
        if (state->State != eMissionState::bloqued)
            keyList.SetConfigurationKey(generateStateKey(mode, n),
                                        ConfigurationSerializer::IntValue(static_cast<int>(state->State)));
        if (state->BestTime != 0.0f)
            keyList.SetConfigurationKey(generateTimeKey(mode, n), ConfigurationSerializer::FloatValue(state->BestTime));
        if (state->Prize != ePrize::unranked)
            keyList.SetConfigurationKey(generatePrizeKey(mode, n),
                                        ConfigurationSerializer::IntValue(static_cast<int>(state->Prize)));
    }
}

// Unlike mission and car values, these are written even when they are 0, so a zero in the save
// replaces the value on the receiving device.
void Configuration::addMissionsTimesAndReward() {
    for (const char* key : kFloatKeys)
        keyList.SetConfigurationKey(key, ConfigurationSerializer::FloatValue(PlayerPrefs::GetFloat(key, 0.0f)));
    for (const char* key : kIntKeys)
        keyList.SetConfigurationKey(key, ConfigurationSerializer::IntValue(PlayerPrefs::GetInt(key, 0)));
}

void Configuration::addCarKeys() {
    if (const int selected = static_cast<int>(Car.getCar()); selected != 0)
        keyList.SetConfigurationKey(Common::keyCar, ConfigurationSerializer::IntValue(selected));
    // A choice of 0 is not written, and setByteSave leaves the preference alone for a key that the
    // save does not contain.
    const auto put = [this](const std::string& key, int value) {
        if (value != 0) keyList.SetConfigurationKey(key, ConfigurationSerializer::IntValue(value));
    };
    for (int n = 0; n < kCarCount; ++n) {
        const auto car = static_cast<eCar>(n);
        put(CarConfigurations::PaintKey(car), Car.getPaint(car));
        put(CarConfigurations::WheelKey(car), Car.getWheel(car));
        put(CarConfigurations::ExhaustKey(car), Car.getExhaust(car));
        put(CarConfigurations::SpoilerKey(car), Car.getSpoiler(car));
        put(CarConfigurations::UpgradesKey(car), Car.getUpgrades(car));
    }
}

// ---- reading ----

bool Configuration::IsValidByteSave(std::string_view pArray) {
    // Decodes into a local table, so checking a save changes neither the key list nor a
    // preference. Unknown keys pass, because only the values are looked at.
    ConfigurationSerializer table;
    if (!table.DeserializeFromByteArray(pArray)) return false;
    return std::all_of(table.configurationkeys().begin(), table.configurationkeys().end(),
                       [](const ConfigurationSerializer::Pair& pair) { return ValidValue(pair.second); });
}

bool Configuration::setByteSave(std::string_view pArray) {
    ConfigurationSerializer table;
    if (!table.DeserializeFromByteArray(pArray)) {
        engine::Log::Error(fmt::format("{} - cloud settings bytes do not decode; nothing applied", kClass));
        return false;
    }
    // Every value is checked before the first one is applied. Without this separate pass, an
    // unreadable value near the end would stop the work with the earlier settings already
    // overwritten.
    for (const auto& [key, value] : table.configurationkeys()) {
        if (!ValidValue(value)) {
            engine::Log::Error(
                fmt::format("{} - cloud setting '{}' has no readable typed value; nothing applied", kClass, key));
            return false;
        }
    }

    // The state, prize and time of a mission arrive as separate keys in whatever order the bytes
    // hold, so they are gathered here and applied together after the loop.
    MissionMerge merge;
    for (const auto& pair : table.configurationkeys()) {
        const auto& [key, value] = pair;
        if (IsMissionKeyForm(key)) {
            // A true result means the value has the type and range its field needs: 'f' only for a
            // time, 'i' only for a state or prize. The unchecked dereferences below depend on
            // that.
            if (convertMissionPrefs(pair, merge)) {
                // The legacy keys seed a progress file should one ever be built anew.
                if (value[0] == 'f')
                    PlayerPrefs::SetFloat(key, *FloatOf(value));
                else
                    PlayerPrefs::SetInt(key, *IntOf(value));
            }
            continue;
        }
        const auto& keys = SettingKeys();
        // Preferences are written only under names found in this map, so a key from the save
        // cannot create or overwrite an unrelated preference.
        const auto found = keys.find(key);
        if (found == keys.end()) {
            Skip(key, "not a key the cloud save carries");
            continue;
        }
        switch (found->second) {
            case Kind::Float:
                // From here on a misfit costs only its own key. "fNaN", for example, passed the
                // first check as readable, but is skipped here while the remaining settings are
                // still applied.
                if (auto number = FloatOf(value))
                    PlayerPrefs::SetFloat(key, *number);
                else
                    Skip(key, "not a finite float");
                break;
            case Kind::Int:
                if (auto number = IntOf(value))
                    PlayerPrefs::SetInt(key, *number);
                else
                    Skip(key, "not an integer");
                break;
            case Kind::Car:
                // The number is later used as an eCar, so it must lie between 0 and kCarCount - 1.
                if (auto number = IntOf(value); number && *number >= 0 && *number < kCarCount)
                    PlayerPrefs::SetInt(key, *number);
                else
                    Skip(key, "not a car");
                break;
        }
    }
    // Has to follow the loop, since a prize or time counts only once the mission's merged state is
    // known.
    ApplyMissionMerge(merge);
    return true;
}

// Puts one key's value into the merge and reports whether it was taken. It is const and touches no
// stored progress; the caller writes the legacy key and ApplyMissionMerge changes the records.
bool Configuration::convertMissionPrefs(const ConfigurationSerializer::Pair& itemCloudPrefs, MissionMerge& merge) const {
    const auto& [key, value] = itemCloudPrefs;
    if (!IsMissionKeyForm(key)) return false;
    const auto parsed = ParseMissionKey(key);
    if (!parsed) {
        Skip(key, "not a mission of a carried mode");
        return false;
    }
    // Keys with the same mode and number share one entry, so the S, P and T keys of a mission fill
    // different fields of the same result.
    auto& result = merge.results[{parsed->mode, parsed->number}];
    switch (parsed->field) {
        case 'S':
            // The upper bound is the last state accepted before the number is cast to the enum in
            // ApplyMissionMerge; a new state with a higher value than completed would be refused
            // until this changes.
            if (auto state = IntOf(value); state && *state >= 0 && *state <= static_cast<int>(eMissionState::completed)) {
                result.state = *state;
                return true;
            }
            break;
        case 'P':
            if (auto prize = IntOf(value); prize && *prize >= 0 && *prize <= static_cast<int>(ePrize::gold)) {
                result.prize = *prize;
                return true;
            }
            break;
        case 'T':
            // Zero is accepted here, but ApplyMissionMerge does not treat it as a time to beat.
            if (auto time = FloatOf(value); time && *time >= 0.0f) {
                result.bestTime = *time;
                return true;
            }
            break;
    }
    Skip(key, "not a value of a mission result");
    return false;
}

void Configuration::ApplyMissionMerge(const MissionMerge& merge) {
    if (merge.results.empty()) return;
    // By now setByteSave has already written the legacy keys, so returning here loses only the
    // update of the progress records.
    if (!MissionsData::Data()) {
        engine::Log::Warning(fmt::format("{} - mission progress store not open; cloud mission results kept in the "
                                         "legacy keys only",
                                         kClass));
        return;
    }
    for (const auto& [where, result] : merge.results) {
        const auto mode = static_cast<eMission>(where.first);
        // The pointer leads to the stored record itself, so the assignments below change the
        // progress in memory and SaveFile is called once after them all.
        MissionState* record = MissionsData::GetStateMission(mode, where.second);
        if (!record) {
            // A mode the file has no node for yet: the store adds it (and writes) itself.
            MissionsData::UpdateMission(mode, where.second, static_cast<eMissionState>(result.state.value_or(0)),
                                        ePrize::unranked, 0.0f);
            record = MissionsData::GetStateMission(mode, where.second);
            if (!record) continue;
        }
        // Progress is never taken back: a stale save lowers no state, and a medal or a time only
        // comes with a completed mission.
        const auto state = std::max(record->State, static_cast<eMissionState>(result.state.value_or(0)));
        // The maximum follows the numeric order of the enum, so the enumerators must stay in order
        // of progress. A mission completed here stays completed when the save holds a lower state.
        record->State = state;
        // Tests the merged state, so a prize or time from the save also counts when the mission
        // was completed only on this device.
        if (state != eMissionState::completed) continue;
        record->Prize = std::max(record->Prize, static_cast<ePrize>(result.prize.value_or(0)));
        // A stored time of 0 or less means that there is none yet. With 0 stored, a cloud time of
        // 42.5 is taken; with 40 stored, 42.5 is ignored because the shorter time wins.
        if (result.bestTime && *result.bestTime > 0.0f && (record->BestTime <= 0.0f || *result.bestTime < record->BestTime))
            record->BestTime = *result.bestTime;
    }
    MissionsData::SaveFile(false);
}
