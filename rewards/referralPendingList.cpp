/*
 * Holds the referral state in memory and converts it to and from JSON text; reading and writing
 * the file is left to the caller.
 */
#include "rewards/referralPendingList.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

void referralPendingList::AddPendingRewards(const std::vector<std::string>& names) {
    PendingNodes.insert(PendingNodes.end(), names.begin(), names.end());
}

// Works as a stack: after adding "a" then "b", the first call gives "b" and the next "a". The name
// leaves the list at once, so the caller must save the list for the removal to last.
std::string referralPendingList::GetPendingReward() {
    if (PendingNodes.empty()) return {};
    std::string name = std::move(PendingNodes.back());
    PendingNodes.pop_back();
    return name;
}

std::string referralPendingList::ToJson() const {
    // The ordered type keeps insertion order; the plain json type would sort the keys.
    nlohmann::ordered_json document;
    document["IsReferred"] = IsReferred;
    document["PendingNodes"] = PendingNodes;
    return document.dump();
}

std::optional<referralPendingList> referralPendingList::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text, "referral list", nullptr, {.maxDepth = 8});
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& document = *parsed;
    // A missing member keeps its default, so {} is a valid list: not referred, nothing pending.
    referralPendingList list;
    if (auto it = document.find("IsReferred"); it != document.end()) {
        if (!it->is_boolean()) return std::nullopt;
        list.IsReferred = it->get<bool>();
    }
    if (auto it = document.find("PendingNodes"); it != document.end()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& name : *it) {
            if (!name.is_string()) return std::nullopt;
            list.PendingNodes.push_back(name.get<std::string>());
        }
    }
    return list;
}
