#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The saved-games service of our game-services stand-in: named slots of bytes with a played time and
/// a description, kept as files in a store folder.
///
/// Each device (data folder) commits its own version of a slot, "<slot>.<device>.save": one line of
/// JSON metadata, then the bytes, written atomically. Opening a slot resolves the versions the way the
/// platform resolves conflicts: the longest played time wins (the newest commit on a tie). Two data
/// folders pointed at one store folder are two devices of one player.
///
/// Every answer comes from `Tick` after the configured delay of real time, with the configured
/// outcome, or never; a request made while not signed in fails.
class LocalSavedGames {
public:
    enum class Outcome { Succeed, Fail, Never };

    struct Settings {
        std::filesystem::path folder;  ///< the store; empty: "saved_games" in the data folder
        std::string device;            ///< this device's name in the store; empty: made from the data folder
        Outcome outcome = Outcome::Succeed;
        double delaySeconds = 0.2;     ///< real time before each answer
    };

    /// An opened slot: what the platform hands back and takes again for a read or a commit.
    struct Metadata {
        std::string name;
        std::int64_t playedTimeMs = 0;
        std::string description;
        std::string device;  ///< whose version the open resolved to; empty for a new slot
    };

    /// The requests of the selection screen (the stand-in shows none).
    struct SelectionRequest {
        std::string title;
        int maxDisplayed = 0;
        bool allowCreate = false;
        bool allowDelete = false;
    };

    /// `signedIn` answers whether the local user is signed in at the time of an answer.
    LocalSavedGames(Settings settings, std::function<bool()> signedIn);

    Settings settings;

    /// Opens `name`, resolving conflicting versions by the longest played time; a slot nobody has
    /// committed opens empty. `done(ok, metadata)`.
    void Open(const std::string& name, std::function<void(bool, Metadata)> done);
    /// The bytes of the opened version; `done(ok, bytes)`.
    void Read(const Metadata& slot, std::function<void(bool, std::string)> done);
    /// Writes this device's version of the slot with the new played time and description; `done(ok)`.
    void Commit(const Metadata& slot, std::string bytes, std::int64_t playedTimeMs, std::string description,
                std::function<void(bool)> done);
    /// Records a request for the selection screen.
    void ShowSelectUI(SelectionRequest request) { _selections.push_back(std::move(request)); }
    const std::vector<SelectionRequest>& SelectionRequests() const { return _selections; }

    /// The store folder in use.
    std::filesystem::path Folder() const;
    /// This device's name in the store.
    std::string Device() const;

    /// Main thread: advances the delays by `realSeconds` and delivers the answers that are due.
    void Tick(double realSeconds);

    /// One stored version: nothing when the file is missing or damaged.
    struct Version {
        Metadata metadata;
        std::string bytes;
        std::int64_t sequence = 0;  ///< commit order, for ties
    };
    static std::optional<Version> ReadVersion(const std::filesystem::path& file);

private:
    void Queue(std::function<void(bool ok)> work);
    std::filesystem::path VersionFile(const std::string& slot, const std::string& device) const;

    std::function<bool()> _signedIn;
    struct Pending {
        double remaining;
        std::function<void(bool ok)> work;
    };
    std::vector<Pending> _pending;
    std::vector<SelectionRequest> _selections;
};
