#include "core/MissionsData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/EncryptedDataFile.h"
#include "core/JsonFloat.h"
#include "core/Logger.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

// Insertion-ordered, so the keys are written in the order of the records.
using json = nlohmann::ordered_json;

namespace {

constexpr const char* kClass = "MissionData";
constexpr const char* kFileName = "MissionsData.bin";

std::unique_ptr<DataMissions> g_data;
std::vector<MissionCatalogueEntry> g_catalogue;

// The store's progress lines go through the game logger (quiet unless a scene turns it on); damaged
// files are reported on the engine log, which is never switched off.
void Debug(std::string_view message) { Logger::LogMessage(kClass, message, logType::debug); }

MissionNode* FirstNode(eMission mode) {
    if (!g_data) return nullptr;
    for (auto& node : g_data->nodes)
        if (node.MissionType == mode) return &node;
    return nullptr;
}

int ModeNumber(eMission mode) { return static_cast<int>(mode); }

// A best time worth keeping: above zero and finite (an infinite one would be written as null).
bool ValidTime(float time) { return std::isfinite(time) && time > 0; }

// Bounds of a readable file: far above any catalogue, low enough that a hostile file cannot make
// the game build millions of records.
constexpr std::size_t kMaxNodes = 64;
constexpr int kMaxMissionNumber = 100000;
constexpr std::size_t kMaxStates = kMaxMissionNumber + 1;

// The member `key` of `object` as a whole number in [low, high]; `fallback` when absent. Nothing when
// present but of another type, fractional or out of range (such a file is not ours).
std::optional<int> WholeNumber(const json& object, const char* key, int low, int high, int fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = it->get<std::int64_t>();
    if (i < low || i > high) return std::nullopt;
    return static_cast<int>(i);
}

// A best time as the float the game keeps: finite, not negative, and within float range, so the
// record saves back into the same text.
std::optional<float> StoredTime(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0.0f;
    if (!it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0 || value > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

std::filesystem::path MissionsData::Path() { return engine::DataFolder::File(kFileName); }

const DataMissions* MissionsData::Data() { return g_data.get(); }

void MissionsData::Unload() {
    g_data.reset();
    g_catalogue.clear();
}

void MissionsData::InitMissionsDataStorage(std::vector<MissionCatalogueEntry> list) {
    Debug("Initialize Mission Data Storage");
    g_catalogue = std::move(list);
    if (engine::DataFolder::Exists(Path())) {
        if (!LoadFile()) Debug("Error saving Mission Data file");
    } else {
        Debug("Mission data file doesn't exists, creating a new one...");
        SaveFile(true);
    }
}

void MissionsData::SaveFile(bool newone) {
    Debug("Save (or create) a new file");
    if (newone || !g_data) g_data = std::make_unique<DataMissions>(MoveToJson());
    EncryptedDataFile::Write(Path(), ToJson(*g_data), kClass);
    Debug("Save process completed");
}

bool MissionsData::LoadFile() {
    if (!engine::DataFolder::Exists(Path())) return false;
    Debug("Loading Mission Data file...");
    std::optional<DataMissions> parsed;
    const auto file = EncryptedDataFile::Load(Path(), kClass, [&](const std::string& text) {
        parsed = FromJson(text);
        return parsed.has_value();
    });
    if (file.status != EncryptedDataFile::Status::Loaded) {
        // Empty, or damaged (set aside) without a usable copy: start again from the legacy keys.
        SaveFile(true);
        return true;
    }
    g_data = std::make_unique<DataMissions>(std::move(*parsed));
    if (FirstNode(eMission::DragRace)) {
        Debug("Mission Data file seems to be Ok!");
        return true;
    }
    Debug("Seems to be an old Mission Data file.");
    DataMissions fresh = MoveToJson();
    for (auto& node : fresh.nodes) {
        if (node.MissionType != eMission::DragRace) continue;
        Debug("New mode found: Drag Race");
        g_data->nodes.push_back(std::move(node));
        SaveFile(false);
        break;
    }
    return true;
}

DataMissions MissionsData::MoveToJson() {
    DataMissions data;
    for (auto entry = g_catalogue.rbegin(); entry != g_catalogue.rend(); ++entry) {
        MissionNode node;
        node.MissionType = entry->_type;
        for (int number = entry->_cantMissions - 1; number >= 0; --number) {
            MissionState state;
            state.Number = number;
            state.State = static_cast<eMissionState>(getMissionState(entry->_type, number));
            state.Prize = static_cast<ePrize>(getMissionPrize(entry->_type, number));
            // Legacy values are outside input too: only a finite, positive time is a time.
            const float time = GetMissionTime(entry->_type, number);
            state.BestTime = std::isfinite(time) && time > 0 ? time : 0.0f;
            if (state.State != eMissionState::available && state.State != eMissionState::completed)
                state.State = eMissionState::bloqued;
            if (state.Prize < ePrize::unranked || state.Prize > ePrize::gold) state.Prize = ePrize::unranked;
            // The first mission of every mode is always open.
            if (number == 0 && state.State == eMissionState::bloqued) state.State = eMissionState::available;
            node.States.push_back(state);
        }
        data.nodes.push_back(std::move(node));
    }
    return data;
}

void MissionsData::UpdateMission(eMission missionType, int missionNumber, eMissionState State, ePrize Prize,
                                 float BestTime) {
    if (missionNumber < 0 || missionNumber > kMaxMissionNumber || ModeNumber(missionType) < 0 ||
        ModeNumber(missionType) > ModeNumber(eMission::DragRace)) {
        // The file could not be read back with such a record in it.
        engine::Log::Warning(fmt::format("{} - UpdateMission for mode {} mission {} is out of range; ignored", kClass,
                                         ModeNumber(missionType), missionNumber));
        return;
    }
    if (!g_data) {
        // Writing now would replace the player's file with this one result; the store opens at start-up.
        engine::Log::Warning(fmt::format("{} - UpdateMission before the store was opened; ignored", kClass));
        return;
    }
    if (FirstNode(missionType)) {
        MissionState* state = GetStateMission(missionType, missionNumber);
        state->State = State;
        state->Prize = std::max(state->Prize, Prize);
        if (ValidTime(BestTime)) state->BestTime = BestTime;
    } else {
        MissionNode node;
        node.MissionType = missionType;
        node.States.push_back({missionNumber, State, Prize, ValidTime(BestTime) ? BestTime : 0.0f});
        g_data->nodes.push_back(std::move(node));
    }
    SaveFile(false);
}

MissionNode MissionsData::GetNodeMission(eMission MissionType) {
    if (const MissionNode* node = FirstNode(MissionType)) return *node;
    MissionNode empty;
    empty.MissionType = MissionType;
    return empty;
}

MissionState* MissionsData::GetStateMission(eMission MissionType, int missionNumber) {
    MissionNode* node = FirstNode(MissionType);
    if (!node) return nullptr;
    for (auto& state : node->States)
        if (state.Number == missionNumber) return &state;
    // A new mission opens when the mode's last mission (numbered count - 1) is completed; without
    // such a record it stays locked.
    const int count = static_cast<int>(node->States.size());
    bool lastCompleted = false;
    for (const auto& state : node->States)
        if (state.Number + 1 == count) {
            lastCompleted = state.State == eMissionState::completed;
            break;
        }
    node->States.push_back({missionNumber, lastCompleted ? eMissionState::available : eMissionState::bloqued,
                            ePrize::unranked, 0.0f});
    return &node->States.back();
}

bool MissionsData::IsAllMissionsComplete() {
    if (!g_data) return true;
    for (const auto& node : g_data->nodes)
        for (const auto& state : node.States)
            if (state.State != eMissionState::completed) return false;
    return true;
}

int MissionsData::GetMissionAvailable(eMission type) {
    if (!g_data) return 0;
    for (const auto& node : g_data->nodes) {
        if (node.MissionType != type) continue;
        for (const auto& state : node.States)
            if (state.State == eMissionState::available) return state.Number;
    }
    return 0;
}

int MissionsData::GetMissionsAmmount(eMission mode) {
    for (const auto& entry : g_catalogue)
        if (entry._type == mode) return entry._cantMissions;
    return 0;
}

int MissionsData::GetQuantityMissionsComplete(eMission mode) {
    const MissionNode* node = FirstNode(mode);
    if (!node) return 0;
    return static_cast<int>(std::count_if(node->States.begin(), node->States.end(), [](const MissionState& s) {
        return s.State == eMissionState::completed;
    }));
}

float MissionsData::GetCompletionPercentage(eMission mode) {
    const MissionNode* node = FirstNode(mode);
    if (!node || node->States.empty()) return 0.0f;
    return static_cast<float>(GetQuantityMissionsComplete(mode)) / static_cast<float>(node->States.size());
}

std::string MissionsData::generateStateKey(eMission pMission, int pNumber) {
    return fmt::format("M{}N{}S", ModeNumber(pMission), pNumber);
}
std::string MissionsData::generatePrizeKey(eMission pMission, int pNumber) {
    return fmt::format("M{}N{}P", ModeNumber(pMission), pNumber);
}
std::string MissionsData::generateTimeKey(eMission pMission, int pNumber) {
    return fmt::format("M{}N{}T", ModeNumber(pMission), pNumber);
}

int MissionsData::getMissionState(eMission pMission, int pNumber) {
    return engine::PlayerPrefs::GetInt(generateStateKey(pMission, pNumber), 0);
}
int MissionsData::getMissionPrize(eMission pMission, int pNumber) {
    return engine::PlayerPrefs::GetInt(generatePrizeKey(pMission, pNumber), 0);
}
float MissionsData::GetMissionTime(eMission pMission, int pNumber) {
    return engine::PlayerPrefs::GetFloat(generateTimeKey(pMission, pNumber), 0.0f);
}

std::string MissionsData::ToJson(const DataMissions& data) {
    json nodes = json::array();
    for (const auto& node : data.nodes) {
        json states = json::array();
        for (const auto& s : node.States) {
            json state = json::object();
            state["Number"] = s.Number;
            state["State"] = static_cast<int>(s.State);
            state["Prize"] = static_cast<int>(s.Prize);
            state["BestTime"] = JsonFloat(s.BestTime);
            states.push_back(std::move(state));
        }
        json entry = json::object();
        entry["MissionType"] = static_cast<int>(node.MissionType);
        entry["States"] = std::move(states);
        nodes.push_back(std::move(entry));
    }
    json root = json::object();
    root["nodes"] = std::move(nodes);
    return root.dump();
}

std::optional<DataMissions> MissionsData::FromJson(std::string_view text) {
    // Keys are matched by name; a missing key keeps the record's default. Anything of the wrong shape,
    // a number that is not whole or out of its range, or a time that is not finite makes the whole
    // document unreadable: a damaged file is never half-loaded, and what loads saves back the same.
    const std::optional<json> root = engine::JsonReader::Parse<json>(text, kFileName, nullptr, {.maxDepth = 8});
    if (!root || !root->is_object()) return std::nullopt;
    DataMissions data;
    const auto nodes = root->find("nodes");
    if (nodes == root->end()) return data;
    if (!nodes->is_array() || nodes->size() > kMaxNodes) return std::nullopt;
    for (const auto& entry : *nodes) {
        if (!entry.is_object()) return std::nullopt;
        MissionNode node;
        const auto mode = WholeNumber(entry, "MissionType", 0, ModeNumber(eMission::DragRace), 0);
        if (!mode) return std::nullopt;
        node.MissionType = static_cast<eMission>(*mode);
        if (const auto states = entry.find("States"); states != entry.end()) {
            if (!states->is_array() || states->size() > kMaxStates) return std::nullopt;
            for (const auto& s : *states) {
                if (!s.is_object()) return std::nullopt;
                const auto number = WholeNumber(s, "Number", 0, kMaxMissionNumber, 0);
                const auto state = WholeNumber(s, "State", 0, static_cast<int>(eMissionState::completed), 0);
                const auto prize = WholeNumber(s, "Prize", 0, static_cast<int>(ePrize::gold), 0);
                const auto time = StoredTime(s, "BestTime");
                if (!number || !state || !prize || !time) return std::nullopt;
                node.States.push_back(
                    {*number, static_cast<eMissionState>(*state), static_cast<ePrize>(*prize), *time});
            }
        }
        data.nodes.push_back(std::move(node));
    }
    return data;
}
