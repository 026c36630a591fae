#include "core/MissionsData.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/EncryptedDataFile.h"
#include "core/JsonFloat.h"
#include "core/Logger.h"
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
    const auto file = EncryptedDataFile::Read(Path(), kClass);
    if (file.status != EncryptedDataFile::Status::Loaded) {
        // Empty, or damaged and already set aside: start again from the legacy keys.
        SaveFile(true);
        return true;
    }
    auto parsed = FromJson(file.text);
    if (!parsed) {
        EncryptedDataFile::SetAside(Path(), "not a mission progress document", kClass);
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
            state.BestTime = GetMissionTime(entry->_type, number);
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
    if (!g_data) {
        // Writing now would replace the player's file with this one result; the store opens at start-up.
        engine::Log::Warning(fmt::format("{} - UpdateMission before the store was opened; ignored", kClass));
        return;
    }
    if (FirstNode(missionType)) {
        MissionState* state = GetStateMission(missionType, missionNumber);
        state->State = State;
        state->Prize = std::max(state->Prize, Prize);
        if (BestTime > 0) state->BestTime = BestTime;
    } else {
        MissionNode node;
        node.MissionType = missionType;
        node.States.push_back({missionNumber, State, Prize, BestTime});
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
    // Keys are matched by name; a missing key keeps the record's default. Anything of the wrong shape
    // makes the whole document unreadable, so a damaged file is never half-loaded.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    DataMissions data;
    try {
        if (!root.contains("nodes")) return data;
        if (!root.at("nodes").is_array()) return std::nullopt;
        for (const auto& entry : root.at("nodes")) {
            if (!entry.is_object()) return std::nullopt;
            MissionNode node;
            node.MissionType = static_cast<eMission>(entry.value("MissionType", 0));
            if (entry.contains("States")) {
                if (!entry.at("States").is_array()) return std::nullopt;
                for (const auto& s : entry.at("States")) {
                    if (!s.is_object()) return std::nullopt;
                    MissionState state;
                    state.Number = s.value("Number", 0);
                    state.State = static_cast<eMissionState>(s.value("State", 0));
                    state.Prize = static_cast<ePrize>(s.value("Prize", 0));
                    state.BestTime = s.value("BestTime", 0.0f);
                    node.States.push_back(state);
                }
            }
            data.nodes.push_back(std::move(node));
        }
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return data;
}
