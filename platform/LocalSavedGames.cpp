/*
 * Answers open, read and commit requests for saved-game slots later rather than at once. Each
 * request is wrapped in a closure and queued with a delay; Tick counts the delays down and runs
 * what is due, so the file access and the sign-in test happen in Tick, not in the request. A
 * commit writes this device's file, an open scans the slot's files for the best version, and a
 * read fetches the version that the open named. The closures hold the object's address, so it must
 * not move while requests wait.
 */
#include "platform/LocalSavedGames.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

constexpr std::size_t kMaxVersionBytes = 4u << 20;  // a save is tens of kilobytes

// A slot or device name that is safe as part of a file name.
bool SafeName(const std::string& name) {
    // Dots and path separators are refused, so a checked name stays inside the folder and the dots
    // in "<slot>.<device>.save" can only be separators.
    if (name.empty() || name.size() > 128) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// FNV-1a of the data folder's path: a stable name for this device.
std::string FolderDevice() {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : engine::DataFolder::Path().string()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace

LocalSavedGames::LocalSavedGames(Settings s, std::function<bool()> signedIn)
    : settings(std::move(s)), _signedIn(std::move(signedIn)) {}

std::filesystem::path LocalSavedGames::Folder() const {
    return settings.folder.empty() ? engine::DataFolder::Path() / "saved_games" : settings.folder;
}

std::string LocalSavedGames::Device() const { return settings.device.empty() ? FolderDevice() : settings.device; }

std::filesystem::path LocalSavedGames::VersionFile(const std::string& slot, const std::string& device) const {
    return Folder() / (slot + "." + device + ".save");
}

void LocalSavedGames::Queue(std::function<void(bool ok)> work) {
    // Under Never the work is dropped here, so its callback is not called even if the outcome
    // changes later.
    if (settings.outcome == Outcome::Never) return;
    _pending.push_back({std::max(0.0, settings.delaySeconds), std::move(work)});
}

std::optional<LocalSavedGames::Version> LocalSavedGames::ReadVersion(const std::filesystem::path& file) {
    const auto text = engine::DataFolder::Read(file);
    if (!text || text->size() > kMaxVersionBytes) return std::nullopt;
    // The JSON writer escapes line breaks inside strings, so the first raw one ends the header;
    // the save's own bytes may contain more.
    const std::size_t line = text->find('\n');
    if (line == std::string::npos) return std::nullopt;
    const auto doc = engine::JsonReader::Parse(std::string_view(*text).substr(0, line), file.filename().string(),
                                               nullptr, {.maxDepth = 2});
    if (!doc || !doc->is_object()) return std::nullopt;
    const auto played = doc->find("playedTimeMs");
    const auto description = doc->find("description");
    const auto size = doc->find("size");
    const auto sequence = doc->find("sequence");
    if (played == doc->end() || !played->is_number_integer() || description == doc->end() ||
        !description->is_string() || size == doc->end() || !size->is_number_unsigned() || sequence == doc->end() ||
        !sequence->is_number_integer())
        return std::nullopt;
    Version version;
    version.bytes = text->substr(line + 1);
    // An exact match catches a cut-off file: a header saying 10 with 9 bytes after it gives
    // nothing.
    if (size->get<std::uint64_t>() != version.bytes.size()) return std::nullopt;
    version.metadata.playedTimeMs = std::max<std::int64_t>(0, played->get<std::int64_t>());
    version.metadata.description = description->get<std::string>();
    version.sequence = sequence->get<std::int64_t>();
    return version;
}

void LocalSavedGames::Open(const std::string& name, std::function<void(bool, Metadata)> done) {
    Queue([this, name, done = std::move(done)](bool ok) {
        Metadata opened;
        opened.name = name;
        ok = ok && _signedIn && _signedIn() && SafeName(name);
        if (ok) {
            std::optional<Version> best;
            std::error_code error;
            const std::string prefix = name + ".";
            // With the error code passed, a missing folder gives an empty loop instead of an
            // exception, and the slot opens as new with ok still true.
            for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
                const std::string file = entry.path().filename().string();
                if (file.rfind(prefix, 0) != 0 || entry.path().extension() != ".save") continue;
                auto version = ReadVersion(entry.path());
                if (!version) {
                    engine::Log::Warning(fmt::format("Saved games: '{}' is unreadable and is not used", file));
                    continue;
                }
                // The device is what lies between the prefix and the 5 characters of ".save":
                // "main.ab12.save" has 14, so 14 - 5 - 5 = 4 characters give "ab12".
                version->metadata.device = file.substr(prefix.size(), file.size() - prefix.size() - 5);
                // With 5000 ms at sequence 10 and 5000 ms at sequence 12 the second wins; 6000 ms
                // at sequence 1 beats both.
                const bool longer = !best || version->metadata.playedTimeMs > best->metadata.playedTimeMs ||
                                    (version->metadata.playedTimeMs == best->metadata.playedTimeMs &&
                                     version->sequence > best->sequence);
                if (longer) best = std::move(version);
            }
            if (best) {
                opened.playedTimeMs = best->metadata.playedTimeMs;
                opened.description = best->metadata.description;
                opened.device = best->metadata.device;
            }
        }
        if (done) done(ok, opened);
    });
}

void LocalSavedGames::Read(const Metadata& slot, std::function<void(bool, std::string)> done) {
    Queue([this, slot, done = std::move(done)](bool ok) {
        std::string bytes;
        ok = ok && _signedIn && _signedIn() && SafeName(slot.name);
        // An empty device marks a slot without a version, which reads as no bytes with ok true.
        if (ok && !slot.device.empty()) {
            auto version = SafeName(slot.device) ? ReadVersion(VersionFile(slot.name, slot.device)) : std::nullopt;
            ok = version.has_value();
            if (version) bytes = std::move(version->bytes);
        }
        if (done) done(ok, std::move(bytes));
    });
}

// The slot supplies only the name: the file written is this device's, even when the open resolved
// to another's. That other version stays, so after a commit of 8000 ms beside its 9000 ms the next
// open still picks the other.
void LocalSavedGames::Commit(const Metadata& slot, std::string bytes, std::int64_t playedTimeMs,
                             std::string description, std::function<void(bool)> done) {
    Queue([this, slot, bytes = std::move(bytes), playedTimeMs, description = std::move(description),
           done = std::move(done)](bool ok) {
        const std::string device = Device();
        ok = ok && _signedIn && _signedIn() && SafeName(slot.name) && SafeName(device);
        if (ok) {
            std::error_code error;
            std::filesystem::create_directories(Folder(), error);
            nlohmann::json head;
            head["playedTimeMs"] = std::max<std::int64_t>(0, playedTimeMs);
            head["description"] = description;
            head["size"] = bytes.size();
            head["sequence"] = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
            // The replace handler swaps invalid UTF-8 in the description for a replacement
            // character; the default handler would throw.
            const std::string text =
                head.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n" + bytes;
            ok = engine::DataFolder::WriteAtomic(VersionFile(slot.name, device), text);
        }
        if (done) done(ok);
    });
}

void LocalSavedGames::Tick(double realSeconds) {
    // Due answers are taken out first: an answer may make a new request, answered on a later tick.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        it->remaining -= realSeconds;
        if (it->remaining > 0.0) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = _pending.erase(it);
    }
    // The outcome is read now, not when the request was made: work already queued when it turns to
    // Never is answered with failure.
    for (auto& answer : due) answer.work(settings.outcome == Outcome::Succeed);
}
