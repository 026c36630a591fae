#include "core/LevelUpgradeResolve.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/CarConfigurations.h"
#include "core/EncryptedDataFile.h"
#include "core/ICoinStore.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

// Insertion-ordered, so the keys are written in the order of the records.
using json = nlohmann::ordered_json;

namespace {

constexpr const char* kClass = "LevelUpgradeResolve";
constexpr const char* kFileName = "LevelUpgrades.bin";

// The kinds in the order of the legacy product suffixes "UP0" to "UP3".
constexpr std::array<eUpgradeIndex, 4> kKinds = {eUpgradeIndex::UpgradeSpeed, eUpgradeIndex::UpgradeAcceleration,
                                                 eUpgradeIndex::UpgradeGrip, eUpgradeIndex::UpgradeRace};

std::unique_ptr<LevelUpgrades> g_tree;

// Bounds of a readable file, well above what the game writes (one node per car slot, four kinds,
// four levels) and low enough that a hostile file cannot make it build millions of records.
constexpr std::size_t kMaxNodes = 1024;
constexpr std::size_t kMaxStates = 64;
constexpr std::size_t kMaxLevels = 64;

// `value` as a whole number in [low, high], or nothing (another type, a fraction, out of range).
std::optional<int> WholeNumber(const json& value, int low, int high) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = value.get<std::int64_t>();
    if (i < low || i > high) return std::nullopt;
    return static_cast<int>(i);
}

// The member `key` as a whole number in [low, high]; 0 when absent.
std::optional<int> EnumValue(const json& object, const char* key, int low, int high) {
    const auto it = object.find(key);
    return it == object.end() ? std::optional<int>(0) : WholeNumber(*it, low, high);
}

// A missing "index" reads as 0, as older files may have it; the rest must be one of the kinds.
bool IsKind(int index) {
    return index == 0 || std::find_if(kKinds.begin(), kKinds.end(), [index](eUpgradeIndex kind) {
                             return static_cast<int>(kind) == index;
                         }) != kKinds.end();
}

UpgradeNode* FindNode(eCar car) {
    if (!g_tree) return nullptr;
    for (auto& node : g_tree->nodes)
        if (node.car == car) return &node;
    return nullptr;
}

UpgradeState* FindState(UpgradeNode& node, eUpgradeIndex index) {
    for (auto& state : node.upgrades)
        if (state.index == index) return &state;
    return nullptr;
}

bool Owns(const UpgradeState& state, eUpgradeLevel level) {
    return std::find(state.level.begin(), state.level.end(), level) != state.level.end();
}

eUpgradeLevel MaxOwned(const UpgradeState& state) {
    if (state.level.empty()) return eUpgradeLevel::BaseLevel;
    return *std::max_element(state.level.begin(), state.level.end());
}

}  // namespace

std::filesystem::path LevelUpgradeResolve::Path() { return engine::DataFolder::File(kFileName); }

const LevelUpgrades* LevelUpgradeResolve::Data() { return g_tree.get(); }

void LevelUpgradeResolve::Unload() { g_tree.reset(); }

void LevelUpgradeResolve::InitUpgrades() { LoadFile(); }

bool LevelUpgradeResolve::LoadFile() {
    std::optional<LevelUpgrades> parsed;
    const auto file = EncryptedDataFile::Load(Path(), kClass, [&](const std::string& text) {
        parsed = FromJson(text);
        return parsed.has_value();
    });
    if (file.status == EncryptedDataFile::Status::Loaded) {
        g_tree = std::make_unique<LevelUpgrades>(std::move(*parsed));
        return true;
    }
    // Missing, empty or damaged without a usable copy: only loading rebuilds from the older schemes.
    SaveFile(true);
    return false;
}

void LevelUpgradeResolve::SaveFile(bool initialize) {
    // A save never rebuilds on its own: if the file vanished while the game runs, the tree in memory
    // (with every purchase since loading) is what gets written.
    if (initialize || !g_tree) {
        g_tree = std::make_unique<LevelUpgrades>(MoveToJson());
        CheckProductsBought();
    }
    EncryptedDataFile::Write(Path(), ToJson(*g_tree), kClass);
}

LevelUpgrades LevelUpgradeResolve::MoveToJson() {
    LevelUpgrades tree;
    const ICoinStore* store = ICoinStore::Current();
    for (int value = kCarCount - 1; value >= 0; --value) {
        const auto car = static_cast<eCar>(value);
        const int mask = getUpgrades(car);
        UpgradeNode node(car);
        for (size_t i = 0; i < kKinds.size(); ++i) {
            const std::string productId = fmt::format("{}UP{}", eCarName(car), i);
            if (!store || !store->IsStoredProductBought(productId)) continue;
            UpgradeState state(kKinds[i], eUpgradeLevel::Level3);
            if ((mask & static_cast<int>(kKinds[i])) == 0) state.equipped = eUpgradeLevel::BaseLevel;
            node.upgrades.push_back(std::move(state));
        }
        tree.nodes.push_back(std::move(node));
    }
    return tree;
}

void LevelUpgradeResolve::CheckProductsBought() {
    const ICoinStore* store = ICoinStore::Current();
    if (!store || !g_tree) return;
    for (const auto& product : store->UpgradeLevels()) {
        if (!product.bought || product.level == eUpgradeLevel::BaseLevel) continue;
        UpgradeNode* node = FindNode(product.car);
        if (!node) {
            // Every car 0..46 has a node after the first-run build; a product of another slot gets one.
            g_tree->nodes.emplace_back(product.car);
            node = &g_tree->nodes.back();
        }
        UpgradeState* state = FindState(*node, product.index);
        if (!state) {
            node->upgrades.emplace_back(product.index, product.level);
        } else if (state->equipped != product.level && !Owns(*state, product.level)) {
            state->level.push_back(product.level);
            state->equipped = product.level;
        }
    }
}

int LevelUpgradeResolve::getUpgrades(eCar pCar) { return CarConfigurations().getUpgrades(pCar); }

UpgradeNode LevelUpgradeResolve::GetNodeUpgrade(eCar car) {
    if (const UpgradeNode* node = FindNode(car)) return *node;
    return UpgradeNode(car);
}

const UpgradeState* LevelUpgradeResolve::GetStateUpgrade(const UpgradeNode& node, eUpgradeIndex upgradeIndex) {
    for (const auto& state : node.upgrades)
        if (state.index == upgradeIndex) return &state;
    return nullptr;
}

void LevelUpgradeResolve::SaveLevelEquipped(eCar car, eUpgradeIndex upIndex, eUpgradeLevel upLevel) {
    // A purchase before start-up loaded the tree must not write over the player's file.
    if (!g_tree) LoadFile();
    if (UpgradeNode* node = FindNode(car)) {
        SetUpgrade(*node, upIndex, upLevel);
    } else {
        UpgradeNode fresh(car);
        fresh.upgrades.emplace_back(upIndex, upLevel);
        g_tree->nodes.push_back(std::move(fresh));
    }
    SaveFile(false);
}

eUpgradeLevel LevelUpgradeResolve::GetLevelEquipped(eCar car, eUpgradeIndex upIndex) {
    const UpgradeNode* node = FindNode(car);
    return node ? GetLevelEquipped(*node, upIndex) : eUpgradeLevel::BaseLevel;
}

eUpgradeLevel LevelUpgradeResolve::GetLevelEquipped(const UpgradeNode& node, eUpgradeIndex upIndex) {
    const UpgradeState* state = GetStateUpgrade(node, upIndex);
    return state ? state->equipped : eUpgradeLevel::BaseLevel;
}

eUpgradeLevel LevelUpgradeResolve::GetMaxLevel(eCar car, eUpgradeIndex index) {
    const UpgradeNode* node = FindNode(car);
    if (!node) return eUpgradeLevel::BaseLevel;
    const UpgradeState* state = GetStateUpgrade(*node, index);
    return state ? MaxOwned(*state) : eUpgradeLevel::BaseLevel;
}

UpgradeNode LevelUpgradeResolve::CloneNode(eCar /*car*/, const UpgradeNode& clone) {
    UpgradeNode copy(clone.car);
    for (const auto& source : clone.upgrades) {
        UpgradeState state(source.index, source.equipped);
        for (eUpgradeLevel level : source.level)
            if (level != source.equipped) state.level.push_back(level);
        copy.upgrades.push_back(std::move(state));
    }
    return copy;
}

UpgradeNode LevelUpgradeResolve::NodeMaxLevelEquipped(eCar car) {
    UpgradeNode copy = CloneNode(car, GetNodeUpgrade(car));
    if (copy.upgrades.empty()) {
        UpgradeNode base(car);
        for (eUpgradeIndex kind : kKinds) base.upgrades.emplace_back(kind, eUpgradeLevel::BaseLevel);
        return base;
    }
    for (auto& state : copy.upgrades) state.equipped = MaxOwned(state);
    return copy;
}

void LevelUpgradeResolve::SetUpgrade(UpgradeNode& node, eUpgradeIndex upIndex, eUpgradeLevel upLevel) {
    UpgradeState* state = FindState(node, upIndex);
    if (!state) {
        node.upgrades.emplace_back(upIndex, upLevel);
        return;
    }
    state->equipped = upLevel;
    if (!Owns(*state, upLevel)) state->level.push_back(upLevel);
}

std::string LevelUpgradeResolve::ToJson(const LevelUpgrades& data) {
    json nodes = json::array();
    for (const auto& node : data.nodes) {
        json upgrades = json::array();
        for (const auto& s : node.upgrades) {
            json levels = json::array();
            for (eUpgradeLevel level : s.level) levels.push_back(static_cast<int>(level));
            json state = json::object();
            state["index"] = static_cast<int>(s.index);
            state["equipped"] = static_cast<int>(s.equipped);
            state["level"] = std::move(levels);
            upgrades.push_back(std::move(state));
        }
        json entry = json::object();
        entry["car"] = static_cast<int>(node.car);
        entry["upgrades"] = std::move(upgrades);
        nodes.push_back(std::move(entry));
    }
    json root = json::object();
    root["nodes"] = std::move(nodes);
    return root.dump();
}

std::optional<LevelUpgrades> LevelUpgradeResolve::FromJson(std::string_view text) {
    // Keys are matched by name and a missing key keeps its default; anything of the wrong shape, or a
    // number that is not one of its enumeration's values, makes the whole document unreadable, so a
    // damaged file is never half-loaded and what loads saves back the same.
    const std::optional<json> root = engine::JsonReader::Parse<json>(text, kFileName, nullptr, {.maxDepth = 8});
    if (!root || !root->is_object()) return std::nullopt;
    LevelUpgrades tree;
    const auto nodes = root->find("nodes");
    if (nodes == root->end()) return tree;
    if (!nodes->is_array() || nodes->size() > kMaxNodes) return std::nullopt;
    for (const auto& entry : *nodes) {
        if (!entry.is_object()) return std::nullopt;
        const auto car = EnumValue(entry, "car", 0, kCarCount);
        if (!car) return std::nullopt;
        UpgradeNode node(static_cast<eCar>(*car));
        if (const auto upgrades = entry.find("upgrades"); upgrades != entry.end()) {
            if (!upgrades->is_array() || upgrades->size() > kMaxStates) return std::nullopt;
            for (const auto& s : *upgrades) {
                if (!s.is_object()) return std::nullopt;
                const auto index = EnumValue(s, "index", 0, static_cast<int>(eUpgradeIndex::UpgradeRace));
                const auto equipped = EnumValue(s, "equipped", 0, static_cast<int>(eUpgradeLevel::Level3));
                if (!index || !equipped || !IsKind(*index)) return std::nullopt;
                UpgradeState state;
                state.index = static_cast<eUpgradeIndex>(*index);
                state.equipped = static_cast<eUpgradeLevel>(*equipped);
                if (const auto levels = s.find("level"); levels != s.end()) {
                    if (!levels->is_array() || levels->size() > kMaxLevels) return std::nullopt;
                    for (const auto& level : *levels) {
                        const auto value = WholeNumber(level, 0, static_cast<int>(eUpgradeLevel::Level3));
                        if (!value) return std::nullopt;
                        state.level.push_back(static_cast<eUpgradeLevel>(*value));
                    }
                }
                node.upgrades.push_back(std::move(state));
            }
        }
        tree.nodes.push_back(std::move(node));
    }
    return tree;
}
