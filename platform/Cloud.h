#pragma once
#include <functional>
#include <string>

#include "core/DateTime.h"
#include "engine/core/Component.h"
#include "platform/LocalSavedGames.h"

/// The thin adapter over the game-services platform's saved games, for the one save slot of the game.
///
/// Every operation opens the slot "FilenameSaved" (conflicts resolved by the longest played time)
/// and answers later, from the platform's answers on the main thread.
class Cloud : public engine::Component {
public:
    using IsSavedGameDelegate = std::function<void(bool found, TimeSpan playedTime, const std::string& description)>;
    using GetArraySavedDelegate = std::function<void(const std::string& bytes)>;
    using GetSaveGameDelegate = std::function<void(bool success)>;

    /// The slot every save goes to.
    static constexpr const char* kSlot = "FilenameSaved";

    /// The cloud adapter of the loaded scenes, found on first use; null without one.
    static Cloud* Instance();

    /// Opens the slot; answers (true, its played time, its description) when the open succeeded,
    /// else (false, zero, "").
    void OpenSavedGame(IsSavedGameDelegate pIsSavedGameDelegate);
    /// Opens the slot and reads its bytes; answers them on a successful read, and not at all when the
    /// open or the read fails.
    void LoadGameData(GetArraySavedDelegate pGetArraySavedDelegate);
    /// Opens the slot and commits `savedData` with the played time and description; answers whether
    /// the commit succeeded.
    void SaveGame(const std::string& savedData, TimeSpan totalPlaytime, const std::string& description,
                  GetSaveGameDelegate pGetSaveGameDelegate);
    /// The platform's selection screen of saved games ("Select saved game", at most 5, no new save,
    /// deleting allowed); the selection is not used.
    void ShowSavedGames();

    /// The last bytes read.
    const std::string& Data() const { return _data; }
    /// The metadata of the slot as last opened.
    const LocalSavedGames::Metadata& Game() const { return _game; }

protected:
    void OnDestroy() override;

private:
    /// The platform's saved games; null without a game-services handler.
    static LocalSavedGames* Service();
    void Open(std::function<void(bool)> then);

    std::string _data;
    LocalSavedGames::Metadata _game;
    IsSavedGameDelegate _openCallback;
    GetArraySavedDelegate _loadCallback;
    GetSaveGameDelegate _saveCallback;
};
