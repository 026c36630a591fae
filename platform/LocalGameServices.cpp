/*
 * Plays the part of a game-services platform in memory, with scores, achievements and event
 * counters mirrored to a JSON file. Requests do their work at once, but their callbacks are queued
 * in _answers, and sign-ins wait in _pendingSignIns; Tick delivers both. A successful sign-in sets
 * _authenticated, which ReportScore and ReportProgress need before they change anything and which
 * the saved games query through a callback. Load fills the maps at construction, and Save rewrites
 * the whole file from them after a change.
 */
#include "platform/LocalGameServices.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

LocalGameServices::Settings& LocalGameServices::DefaultSettings() {
    static Settings defaults;
    return defaults;
}

// The settings member is declared before _savedGames, so settings.savedGames is already filled
// when it is read here. The callback captures this object's address, so the object has to stay
// where it was built.
LocalGameServices::LocalGameServices(Settings s, std::filesystem::path file)
    : settings(std::move(s)), _file(std::move(file)), _savedGames(settings.savedGames, [this] { return _authenticated; }) {
    _names[settings.localUserId] = settings.localUserName;
    Load();
}

// Starts from the class defaults and not from DefaultSettings(); a caller wanting those passes
// them in. Without a file, nothing is loaded or saved.
LocalGameServices::LocalGameServices() : LocalGameServices(Settings{}) {}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    ++_authRequests;
    // The request has been counted, but its callback is dropped and will not be called.
    if (settings.signIn == SignIn::Never) return;
    // The delay is fixed when the request is made, whereas the outcome is read from settings when
    // the delay runs out. With 0.5 s and ticks of 0.2 s, the third tick answers.
    _pendingSignIns.push_back({std::max(0.0, settings.signInDelaySeconds), std::move(done)});
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
    const bool ok = _authenticated;
    if (ok) {
        auto& best = _scores[leaderboardId][settings.localUserId];
        // A lower score changes nothing: with 300 stored, reporting 250 leaves 300. The callback
        // still gets true, because it tells whether the user was signed in, not whether the score
        // improved or the file was written.
        best = std::max(best, score);
        Save();
    }
    if (done) _answers.push_back([done, ok] { done(ok); });
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, std::function<void(std::vector<Score>)> done) {
    std::vector<Score> scores;
    if (auto it = _scores.find(leaderboardId); it != _scores.end()) {
        for (const auto& [user, value] : it->second) scores.push_back({user, value, 0});
    }
    // The scores arrive ordered by user id, and the stable sort keeps that order among equals.
    // Values 500, 300 and 300 get ranks 1, 2 and 3; ties do not share a rank.
    std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < scores.size(); ++i) scores[i].rank = static_cast<int>(i) + 1;
    // The list is a snapshot taken at the request, so scores reported before the next Tick are not
    // in it. Moving it out is fine because each answer runs once.
    _answers.push_back([done = std::move(done), scores = std::move(scores)]() mutable {
        if (done) done(std::move(scores));
    });
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds, std::function<void(std::vector<Profile>)> done) {
    std::vector<Profile> profiles;
    // Walking the known names instead of userIds gives the order by id, leaves out unknown ids and
    // returns one profile for an id asked for twice.
    for (const auto& [id, name] : _names) {
        if (std::find(userIds.begin(), userIds.end(), id) == userIds.end()) continue;
        auto image = _images.find(id);
        profiles.push_back({id, name, image == _images.end() ? std::string() : image->second});
    }
    _answers.push_back([done = std::move(done), profiles = std::move(profiles)]() mutable {
        if (done) done(std::move(profiles));
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    const bool ok = _authenticated;
    if (ok) {
        double& kept = _achievements[achievementId];
        kept = std::clamp(std::max(kept, progress), 0.0, 100.0);
        Save();
    }
    if (done) _answers.push_back([done, ok] { done(ok); });
}

void LocalGameServices::LoadAchievements(std::function<void(std::vector<Achievement>)> done) {
    std::vector<Achievement> list;
    for (const auto& [id, progress] : _achievements) list.push_back({id, progress, progress >= 100.0});
    _answers.push_back([done = std::move(done), list = std::move(list)]() mutable {
        if (done) done(std::move(list));
    });
}

void LocalGameServices::IncrementEvent(const std::string& eventId, std::uint32_t quantity) {
    // Counting works without a sign-in, unlike scores and progress; a new event starts at 0.
    _events[eventId] += quantity;
    Save();
}

std::uint64_t LocalGameServices::EventCount(const std::string& eventId) const {
    auto it = _events.find(eventId);
    return it == _events.end() ? 0 : it->second;
}

void LocalGameServices::AddPlayer(const std::string& userId, const std::string& displayName, const std::string& image) {
    _names[userId] = displayName;
    // An empty image leaves a picture set earlier in place. Names and pictures are not part of the
    // stored file.
    if (!image.empty()) _images[userId] = image;
}

void LocalGameServices::SetScore(const std::string& leaderboardId, const std::string& userId, std::int64_t value) {
    // Overwrites even a better score and does not save by itself; the next Save writes it along
    // with everything else.
    _scores[leaderboardId][userId] = value;
}

void LocalGameServices::Tick(double realSeconds) {
    // Answers are collected first: a callback may make new requests, answered on a later tick.
    std::vector<std::function<void()>> due;
    due.swap(_answers);
    for (auto it = _pendingSignIns.begin(); it != _pendingSignIns.end();) {
        it->remaining -= realSeconds;
        if (it->remaining > 0.0) {
            ++it;
            continue;
        }
        const bool ok = settings.signIn == SignIn::Succeed;
        if (ok) _authenticated = true;
        // Only queued here, because a callback that calls Authenticate would add to
        // _pendingSignIns and invalidate the iterator of this loop. Sign-in answers therefore
        // follow the answers already waiting.
        due.push_back([done = std::move(it->done), ok] {
            if (done) done(ok);
        });
        it = _pendingSignIns.erase(it);
    }
    for (auto& answer : due) answer();
    _savedGames.Tick(realSeconds);
}

void LocalGameServices::Load() {
    if (_file.empty() || !engine::DataFolder::Exists(_file)) return;
    const auto text = engine::DataFolder::Read(_file);
    std::string why = "cannot be read";
    std::optional<nlohmann::json> parsed;
    if (text) parsed = engine::JsonReader::Parse(*text, _file.filename().string(), &why, {.maxDepth = 8});
    const nlohmann::json doc = parsed ? std::move(*parsed) : nlohmann::json();
    if (!doc.is_object()) {
        engine::Log::Warning(fmt::format("Game services: the stored file is unreadable ({}); it is left as it is", why));
        // Blocks Save for the life of this object. Play goes on in memory, and the file that could
        // not be understood is not replaced by nearly empty data.
        _readOnly = true;
        return;
    }
    try {
        if (auto s = doc.find("scores"); s != doc.end() && s->is_object()) {
            for (const auto& [board, users] : s->items()) {
                if (!users.is_object()) continue;
                for (const auto& [user, value] : users.items()) {
                    // Entries of the wrong type are passed over one by one, so a bad value does
                    // not cost the others.
                    if (value.is_number_integer()) _scores[board][user] = value.get<std::int64_t>();
                }
            }
        }
        if (auto a = doc.find("achievements"); a != doc.end() && a->is_object()) {
            for (const auto& [id, value] : a->items()) {
                if (value.is_number()) _achievements[id] = std::clamp(value.get<double>(), 0.0, 100.0);
            }
        }
        if (auto e = doc.find("events"); e != doc.end() && e->is_object()) {
            for (const auto& [id, value] : e->items()) {
                if (value.is_number_unsigned()) _events[id] = value.get<std::uint64_t>();
            }
        }
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning("Game services: the stored file has unusable values; it is left as it is");
        _readOnly = true;
    }
}

void LocalGameServices::Save() const {
    if (_file.empty() || _readOnly) return;
    nlohmann::json doc;
    doc["scores"] = _scores;
    doc["achievements"] = _achievements;
    doc["events"] = _events;
    // Ids may hold broken UTF-8, on which a plain dump would throw; the replace handler
    // substitutes those bytes.
    if (!engine::DataFolder::WriteAtomic(_file, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace))) {
        engine::Log::Warning("Game services: could not write the stored file");
    }
}
