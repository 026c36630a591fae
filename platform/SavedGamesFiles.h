#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A stand-in for the saved-games service over two files of the data folder's "SavedGames" folder:
/// "cityRoamEncData.txt" (the played time, "#" and the description) and "cityRoamData.txt" (the
/// bytes). Nothing in the game uses it; a scene may put it in place of the platform's service.
/// Each answer comes after `_time` seconds times the global time scale, from Update.
class SavedGamesFiles : public engine::Component {
public:
    using OpenDelegate = std::function<void(bool found, TimeSpan playedTime, const std::string& description)>;
    using LoadDelegate = std::function<void(const std::optional<std::string>& bytes)>;
    using SaveDelegate = std::function<void(bool success)>;

    static void Reflect(engine::TypeBuilder<SavedGamesFiles>& type);

    /// Answers (true, the played time before the first "#", the text after it) when the text file
    /// reads, else (false, zero, the local date and time as text).
    void OpenGameData(OpenDelegate cb);
    /// Answers the bytes of the data file; none when it cannot be read.
    void LoadGameData(LoadDelegate cb);
    /// Writes both files atomically; answers whether both writes succeeded.
    void SaveGame(const std::string& savedData, TimeSpan totalPlaytime, const std::string& description,
                  SaveDelegate cb);

    /// The two files.
    static std::filesystem::path TextFile();
    static std::filesystem::path DataFile();

    /// Seconds before each answer (scene data), times the global time scale.
    float _time = 0.5f;

protected:
    void Update() override;

private:
    void After(std::function<void()> answer);

    struct Pending {
        double remaining;
        std::function<void()> answer;
    };
    std::vector<Pending> _pending;
};
