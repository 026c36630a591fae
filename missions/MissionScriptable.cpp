/*
 * Loads the mission catalogue, creates the running mission from it and draws the rotating
 * free-ride events. FromJson fills modes, path prefixes and new-mission marks; LoadStates then
 * passes the counts to MissionsData and reads the adjustable limits. CreateMission follows
 * MissionInfo: it removes the old instance, gets a template through LoadBundleMission and its
 * per-mode cache, and instantiates it. UnblockNextMission and setState open missions one after
 * another in MissionsData. The selected car, integer properties and clock come from process-wide
 * sources, each with a fallback.
 */
#include "missions/MissionScriptable.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Configuration.h"
#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "core/MissionsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/storage/PlayerPrefs.h"
#include "missions/IMissionGame.h"
#include "missions/Mission.h"
#include "platform/AnalyticsUtils.h"
#include "platform/RemoteConfigManager.h"

namespace {

// These names serve both the catalogue's JSON and the template paths, and are matched exactly,
// case included. The array size must follow the entries: a size larger than the list would leave
// blank pairs at the end, and an empty name would then match one.
constexpr std::array<std::pair<eMission, std::string_view>, 12> kModeNames = {{
    {eMission::Freeride, "Freeride"},
    {eMission::Park, "Park"},
    {eMission::Checkpoint, "Checkpoint"},
    {eMission::Arrive, "Arrive"},
    {eMission::Truck, "Truck"},
    {eMission::Drift, "Drift"},
    {eMission::Bills, "Bills"},
    {eMission::Velocity, "Velocity"},
    {eMission::Extreme, "Extreme"},
    {eMission::Race, "Race"},
    {eMission::Random, "Random"},
    {eMission::DragRace, "DragRace"},
}};

// A free-ride draw never holds more than this many missions, whatever the remote value says.
constexpr std::int64_t kMaxFreerideDraw = 64;

std::optional<eMission> ModeFromName(std::string_view name) {
    for (const auto& [mode, text] : kModeNames)
        if (text == name) return mode;
    return std::nullopt;
}

// A static inside a function is built on first use, so a source can be installed during static
// initialisation without depending on the order of source files.
std::function<MissionScriptable::SelectedCar()>& SelectedCarSource() {
    static std::function<MissionScriptable::SelectedCar()> source;
    return source;
}

std::function<int(const std::string&, int)>& IntPropertySource() {
    static std::function<int(const std::string&, int)> source;
    return source;
}

const DeviceClock*& RotationClock() {
    static const DeviceClock* clock = nullptr;
    return clock;
}

MissionScriptable::SelectedCar SelectedCarNow() {
    const auto& source = SelectedCarSource();
    // With no source installed, a default SelectedCar answers for the truck and class checks.
    return source ? source() : MissionScriptable::SelectedCar{};
}

// The stored rotation date in either of the forms the game writes dates in; none when unreadable.
std::optional<DateTime> ParseRotationDate(const std::string& text) {
    if (auto date = DateTimeText::FromUsGeneral(text)) return date;
    return DateTimeText::FromCompact(text);
}

}  // namespace

MissionScriptable::MissionScriptable() = default;
MissionScriptable::~MissionScriptable() = default;

std::unique_ptr<MissionScriptable> MissionScriptable::Load(std::string_view path, std::string* error) {
    std::string reason;
    auto document = engine::Resources::LoadJson(path, &reason);
    if (!document) {
        // The error pointer is optional, and it is written only on failure.
        if (error) *error = reason;
        return nullptr;
    }
    return FromJson(*document, error);
}

std::unique_ptr<MissionScriptable> MissionScriptable::FromJson(const nlohmann::json& document, std::string* error) {
    // Each format error leaves through this helper, so a bad catalogue gives null and never a
    // half-filled object; the unique_ptr frees what was built so far.
    auto fail = [&](std::string reason) -> std::unique_ptr<MissionScriptable> {
        if (error) *error = "mission catalogue: " + reason;
        return nullptr;
    };
    if (!document.is_object()) return fail("not an object");
    auto catalogue = std::make_unique<MissionScriptable>();

    const auto paths = document.find("paths");
    if (paths != document.end()) {
        if (!paths->is_object()) return fail("\"paths\" is not an object");
        for (const auto& [name, prefix] : paths->items()) {
            const auto mode = ModeFromName(name);
            // One unknown mode or a prefix that is not text rejects the whole catalogue, not just
            // the entry.
            if (!mode || !prefix.is_string()) return fail("bad path entry \"" + name + "\"");
            catalogue->_paths[*mode] = prefix.get<std::string>();
        }
    }

    const auto modes = document.find("modes");
    // Unlike "paths" and "newMissions", this list is required, though it may be empty.
    if (modes == document.end() || !modes->is_array()) return fail("\"modes\" must be a list");
    for (const auto& entry : *modes) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            return fail("a mode without a type");
        const auto mode = ModeFromName(entry["type"].get<std::string>());
        if (!mode) return fail("unknown mode \"" + entry["type"].get<std::string>() + "\"");
        const auto count = entry.find("count");
        // The type is tested before get is called, so the conversion sees only whole numbers. A
        // count of 12 stands for missions 0 to 11.
        if (count == entry.end() || !count->is_number_integer() || count->get<int>() < 0)
            return fail("mode " + std::string(ModeName(*mode)) + " needs a count of 0 or more");
        MissionTypeList list(*mode, count->get<int>());
        // Rewards are optional, and their number is not compared with the count, so a mode may
        // hold fewer rewards than missions.
        if (const auto rewards = entry.find("rewards"); rewards != entry.end()) {
            if (!rewards->is_array()) return fail("rewards of " + std::string(ModeName(*mode)) + " are not a list");
            for (const auto& reward : *rewards) {
                if (!reward.is_number_integer()) return fail("a reward that is not a whole number");
                list._missionReward.push_back(reward.get<int>());
            }
        }
        catalogue->_missionList.push_back(std::move(list));
    }

    if (const auto marks = document.find("newMissions"); marks != document.end()) {
        if (!marks->is_array()) return fail("\"newMissions\" must be a list");
        for (const auto& entry : *marks) {
            // A malformed entry and an unknown name both end as no mode, so one check below covers
            // the two cases.
            const auto mode = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                  ? ModeFromName(entry["type"].get<std::string>())
                                  : std::nullopt;
            if (!mode) return fail("a new-mission entry without a known type");
            NewMissionsMode mark;
            mark._missionType = *mode;
            // Creates a list that is present but empty, so an entry without "numbers" is still
            // accepted; CountModesToHighlight does not count it.
            mark._missionNumber.emplace();
            for (const auto& n : entry.value("numbers", nlohmann::json::array())) {
                if (!n.is_number_integer()) return fail("a new-mission number that is not a whole number");
                mark._missionNumber->push_back(n.get<int>());
            }
            catalogue->newMissionsModes.push_back(std::move(mark));
        }
    }
    return catalogue;
}

std::string_view MissionScriptable::ModeName(eMission mode) {
    // The empty name also makes TemplatePath leave out the prefix, so number 3 of either mode
    // gives just "3".
    if (mode == eMission::Freeride || mode == eMission::Random) return {};
    for (const auto& [value, text] : kModeNames)
        if (value == mode) return text;
    return {};
}

std::string MissionScriptable::TemplatePath(eMission type, int number) const {
    // With the prefix "missions/" Park 4 becomes "missions/Park4"; without a prefix entry it is
    // "Park4".
    const auto prefix = _paths.find(type);
    const std::string_view name = ModeName(type);
    return fmt::format("{}{}{}", prefix != _paths.end() && !name.empty() ? prefix->second : std::string(), name,
                       number);
}

void MissionScriptable::LoadStates() {
    std::vector<MissionCatalogueEntry> entries;
    for (const MissionTypeList& list : _missionList) entries.push_back({list._type, list._cantMissions});
    MissionsData::InitMissionsDataStorage(std::move(entries));
    LastType = eMission::Freeride;
    RestartedTimes = 0;
    _haveIaCars = true;
    const auto& property = IntPropertySource();
    // The rotation period is 6 hours both when no source is installed and as the default handed to
    // an installed one.
    _HoursToMissionsRotation = property ? property("HoursToMissionRotation", 6) : 6;
    SetMaxMissionsFreerideActives(RemoteConfigManager::GetValueLong("MaxMissionsFreerideActives"));
}

// The clamp works on 64 bits before the cast to int: -5 becomes 0, 10 stays 10 and 1000 becomes
// 64.
void MissionScriptable::SetMaxMissionsFreerideActives(std::int64_t remote) {
    // A remote value outside what an int holds must not wrap into a negative or absurd draw size.
    _maxMissionsFreerideActives = static_cast<int>(std::clamp<std::int64_t>(remote, 0, kMaxFreerideDraw));
}

void MissionScriptable::CreateMission() {
    // The old mission goes first, so when the template is missing the early return below leaves no
    // running mission and sends no analytics event.
    DeActivateCurrentMission(true);
    if (MissionInfo.MissionType == eMission::Freeride) {
        // Free ride gets no mission instance to take traffic settings from, so they are set here.
        setHaveIaCars(true);
        _iacarDifficult = eDifficult::easy;
    } else {
        auto mission = LoadBundleMission(MissionInfo.MissionType, MissionInfo.Number);
        if (!mission) {
            engine::Log::Error(fmt::format("MissionScriptable: no template for {} mission {}; the run has no mission",
                                           ModeName(MissionInfo.MissionType), MissionInfo.Number));
            return;
        }
        instantiateMission(mission.get());
    }
    // Names the mission set up (or, in free ride, starts the free-ride timing).
    AnalyticsUtils::SendMissionInitialized();
}

Mission* MissionScriptable::instantiateMission(const MissionTemplate* mission) {
    if (!mission) return nullptr;
    Configuration& configuration = Configuration::Instance();
    configuration.SetMissionInitialized(configuration.GetMissionInitialized() + 1);

    engine::GameObject* object = mission->Instantiate();
    Mission* instance = object ? object->GetComponent<Mission>() : nullptr;
    // A template whose object carries no Mission component cannot run, so the object is destroyed
    // and _missionInstance stays unset.
    if (!instance) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    // Reset runs before the instance is published, so whoever asks MissionInstance from here on
    // gets a mission already in its starting state.
    instance->Reset();
    _missionInstance = instance;
    if (IMissionGame* game = IMissionGame::Instance()) game->ResetMissionScore();
    instance->FindPlayerSpawnPoint();
    // setHaveIaCars also informs the running game, while the difficulty is only stored here.
    setHaveIaCars(instance->HaveIACars());
    _iacarDifficult = instance->TrafficDifficult();
    return instance;
}

void MissionScriptable::DeActivateCurrentMission(bool destroy) {
    Mission* running = _missionInstance.Get();
    if (!running) return;
    running->gameObject()->SetActive(false);
    if (destroy) engine::Object::Destroy(running->gameObject());
    // The link is dropped even when the object is merely switched off, so MissionInstance returns
    // null in both cases.
    _missionInstance = nullptr;
}

std::shared_ptr<const MissionTemplate> MissionScriptable::LoadBundleMission(eMission type, int number) {
    MissionTypeList* list = GetMissionsFromType(type);
    // The catalogue's count decides what exists: with a count of 10, number 10 is refused even if
    // a template for it is present.
    if (!list || number < 0 || number >= list->_cantMissions) return nullptr;
    if (auto cached = list->GetMission(number)) return cached;
    const std::string path = TemplatePath(type, number);
    std::string error;
    auto mission = MissionTemplate::FromTemplate(engine::Template::Load(path, &error));
    if (!mission) {
        engine::Log::Error(fmt::format("MissionScriptable: no mission template at \"{}\" {}", path, error));
        return nullptr;
    }
    // Path and content must agree, because setState takes the number from the template: a "Park4"
    // that called itself 5 would change the progress of the wrong mission.
    if (mission->MissionNumber() != number) {
        engine::Log::Error(fmt::format("MissionScriptable: \"{}\" says it is mission {}", path, mission->MissionNumber()));
        return nullptr;
    }
    // Only templates that pass both checks are cached, so a failed one is loaded again at the next
    // request.
    list->_missionlist.push_back(mission);
    return mission;
}

MissionTypeList* MissionScriptable::GetMissionsFromType(eMission type) {
    for (MissionTypeList& list : _missionList)
        if (list._type == type) return &list;
    return nullptr;
}

const MissionTypeList* MissionScriptable::GetMissionsFromType(eMission type) const {
    // The cast only reuses the search above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<MissionScriptable*>(this)->GetMissionsFromType(type);
}

int MissionScriptable::GetMaxMissionNumber(eMission type) const {
    const MissionTypeList* list = GetMissionsFromType(type);
    return list ? list->_cantMissions : 0;
}

engine::Vector3 MissionScriptable::GetMissionStartPosition(eMission type, int number) {
    // Asking for a position also loads and caches the template. A missing mission gives the
    // origin, which the caller cannot tell from a mission that really starts there.
    auto mission = LoadBundleMission(type, number);
    return mission ? mission->StartPosition() : engine::Vector3(0.0f);
}

engine::Vector3 MissionScriptable::GetMissionStartPosition(eMission type) {
    return GetMissionStartPosition(type, MissionsData::GetMissionAvailable(type));
}

void MissionScriptable::UnblockNextMission() {
    const eMission t = MissionInfo.MissionType;
    const int n = MissionInfo.Number;
    MissionsData::UpdateMission(t, n, eMissionState::completed, ePrize::unranked, 0.0f);
    Configuration& configuration = Configuration::Instance();
    // Every call adds one, so finishing the same mission again is counted too.
    configuration.setMissionsFinished(configuration.getMissionsFinished() + 1);
    if (NewMissionsMode* marks = NewMissions(t)) marks->RemoveLevelCompleted(n);
    // With 10 missions, finishing number 9 stops here because there is no number 10 to open.
    if (n + 1 >= GetMaxMissionNumber(t)) return;
    MissionState* next = MissionsData::GetStateMission(t, n + 1);
    // A next mission already available or completed is left alone; otherwise a replay would set a
    // completed one back to available. One without a state still goes on to the update.
    if (next && next->State != eMissionState::bloqued) return;
    MissionsData::UpdateMission(t, n + 1, eMissionState::available, ePrize::unranked, 0.0f);
}

void MissionScriptable::setState(eMission t, const MissionTemplate& m) {
    const int number = m.MissionNumber();
    MissionState* state = MissionsData::GetStateMission(t, number);
    // A mode without a progress record counts as blocked throughout.
    if (!state || state->State != eMissionState::bloqued) return;
    // Mission 0 needs no predecessor; any other needs the one before it completed. Opening sets a
    // mission to available, not completed, so one call never unlocks a chain.
    bool opens = number == 0;
    if (!opens) {
        const MissionState* previous = MissionsData::GetStateMission(t, number - 1);
        opens = previous && previous->State == eMissionState::completed;
    }
    if (opens) MissionsData::UpdateMission(t, number, eMissionState::available, ePrize::unranked, 0.0f);
}

// Returns the current draw while its rotation period lasts and otherwise makes a new one. The
// stored date is only read here, so as long as none is stored each call draws again. The reference
// points at the member list, which a later draw empties and refills.
const std::vector<std::shared_ptr<const MissionTemplate>>& MissionScriptable::getMissionsFreerideActives() {
    const std::string stored = engine::PlayerPrefs::GetString("LastMissionFreerideDate", "");
    if (!stored.empty()) {
        // An unreadable date is treated as no date at all: a new draw, never a stuck old one.
        if (auto date = ParseRotationDate(stored)) {
            _lastDateMissionsRotation = *date;
            const DeviceClock& clock = RotationClock() ? *RotationClock() : DeviceClock::System();
            const auto passed = clock.LocalNow() - _lastDateMissionsRotation;
            // With a period of 6 hours and a stored time of 10:00, a call at 15:59 keeps the list
            // and one at 16:00 draws anew.
            if (passed < std::chrono::hours(_HoursToMissionsRotation)) return _missionsFreerideActives;
        }
    }

    _missionsFreerideActives.clear();
    constexpr std::array<eMission, 3> kKinds = {eMission::Drift, eMission::Bills, eMission::Velocity};
    std::array<std::vector<int>, 3> drawn;
    std::array<int, 3> capacity{};
    int total = 0;
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        capacity[k] = std::max(0, GetMaxMissionNumber(kKinds[k]));
        total += capacity[k];
    }
    // The draw can never ask for more than the catalogue holds, so it always ends.
    const int target = std::min(std::max(0, _maxMissionsFreerideActives), total);
    engine::Random& random = engine::Random::Global();
    for (int count = 0; count < target; ++count) {
        const int pick = random.Range(0, 3);
        // The numbers follow the order of kKinds: 0 is Drift, 1 is Bills and 2 is Velocity.
        std::size_t kind = pick == 1 ? 1 : pick == 2 ? 2 : 0;
        if (static_cast<int>(drawn[kind].size()) >= capacity[kind]) {
            // A full (or absent) kind: pick among the kinds that still have room.
            std::vector<std::size_t> open;
            for (std::size_t k = 0; k < kKinds.size(); ++k)
                if (static_cast<int>(drawn[k].size()) < capacity[k]) open.push_back(k);
            // The list cannot be empty here: fewer numbers than the total capacity have been
            // drawn, so some kind still has room.
            kind = open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
        }
        std::vector<int>& numbers = drawn[kind];
        int number = random.Range(0, capacity[kind]);
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
            // A repeated number gives way to the lowest free one: with 0, 1 and 3 taken out of 5,
            // drawing 3 again gives 2. The kind has room at this point, so the search ends below
            // its capacity.
            number = 0;
            while (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) ++number;
        }
        numbers.push_back(number);
    }
    // Templates are loaded only after all numbers are fixed. One that fails to load is left out,
    // so the list can be shorter than the target, and it is grouped by kind, not by order of
    // drawing.
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        for (int number : drawn[k])
            if (auto mission = LoadBundleMission(kKinds[k], number)) _missionsFreerideActives.push_back(mission);
    return _missionsFreerideActives;
}

void MissionScriptable::LoadlevelsHighlight(bool force) {
    for (NewMissionsMode& mode : newMissionsModes) {
        // Forcing discards the marked numbers, and the next line puts an empty list in their
        // place; without force, existing numbers stay.
        if (force) mode._missionNumber.reset();
        if (!mode._missionNumber) mode._missionNumber.emplace();
    }
}

int MissionScriptable::CountModesToHighlight() const {
    return static_cast<int>(std::count_if(newMissionsModes.begin(), newMissionsModes.end(), [](const NewMissionsMode& m) {
        return m._missionNumber && !m._missionNumber->empty();
    }));
}

NewMissionsMode* MissionScriptable::NewMissions(eMission mode) {
    // The lookup goes by position, not by _missionType: the entries must stand in the order of the
    // enum's values for the marks to belong to the mode asked for.
    const int index = static_cast<int>(mode);
    if (index < 0 || index >= static_cast<int>(newMissionsModes.size())) return nullptr;
    return &newMissionsModes[static_cast<std::size_t>(index)];
}

eMission MissionScriptable::GenerateRandomMissionType() {
    std::vector<eMission> candidates;
    if (checkTruckSelected()) {
        candidates = {eMission::Truck};
    } else {
        candidates = {eMission::Arrive, eMission::Checkpoint, eMission::Park};
        // Extreme needs both its switch and a car that passes checkClassAS, while Race needs only
        // its switch.
        if (ModoExtreme && checkClassAS()) candidates.push_back(eMission::Extreme);
        if (ModoRace) candidates.push_back(eMission::Race);
    }
    // The list holds one entry for a truck and three to five otherwise, so the range is never
    // empty.
    const int index = engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)];
}

bool MissionScriptable::checkTruckSelected() const { return SelectedCarNow().isTruck; }

bool MissionScriptable::checkClassAS() const { return SelectedCarNow().classAS; }

bool MissionScriptable::GetIsFreeride() const {
    const eMission mode = MissionInfo.MissionType;
    // The three event kinds count as free ride too, although CreateMission gives them a mission
    // instance.
    return mode == eMission::Freeride || mode == eMission::Drift || mode == eMission::Bills ||
           mode == eMission::Velocity;
}

void MissionScriptable::setHaveIaCars(bool haveIaCars) {
    // The flag is stored first, so it holds even when there is no game to inform.
    _haveIaCars = haveIaCars;
    if (IMissionGame* game = IMissionGame::Instance()) game->ManageIaCars(haveIaCars);
}

void MissionScriptable::ClearMissions() {
    // Only the cache's share is released: a template still held elsewhere, such as in the
    // free-ride draw, stays alive, and the next request loads a new one.
    for (MissionTypeList& list : _missionList) list._missionlist.clear();
}

Mission* MissionScriptable::MissionInstance() const { return _missionInstance.Get(); }

void MissionScriptable::SetSelectedCarSource(std::function<SelectedCar()> source) {
    SelectedCarSource() = std::move(source);
}

void MissionScriptable::SetIntPropertySource(std::function<int(const std::string&, int)> source) {
    // An empty function takes the source away again, but the rotation hours change only at the
    // next LoadStates.
    IntPropertySource() = std::move(source);
}

// Null goes back to the system clock. Only the pointer is kept, so the caller must keep the clock
// alive for as long as it is set.
void MissionScriptable::SetDeviceClock(const DeviceClock* clock) { RotationClock() = clock; }
