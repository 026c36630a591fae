#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/cloud/sSavedGameData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
#include "platform/SocialPlatformHandler.h"

/// Saves the player's progress to the game-services platform's saved games and restores it, one
/// operation at a time with one time-out.
///
/// The blob: the 14-digit local date as a length-prefixed string, then the coin store's inventory
/// bytes and the settings bytes, each after its 32-bit length. It lives beside the game-services
/// handler, which hands it out as `SavedGames`. Every answer is checked against the operation it
/// belongs to: an answer after the time-out, a second answer or an answer to an earlier operation
/// reaches nobody.
class DataCloudPlatformHandler : public engine::Component {
public:
    using SaveCallback = std::function<void(bool)>;
    using OpenCallback = std::function<void(bool found, TimeSpan playedTime, const std::string& description)>;
    using LoadCallback = std::function<void(bool)>;

    /// Markers of an absent stored setting while a restore remembers the device's own values.
    static constexpr const char* NULL_STRING_VALUE = "null";
    static constexpr int NULL_INT_VALUE = -999;

    /// What the handler asks of the device; empty links use the system's answers.
    struct Links {
        /// The device's local date and time.
        std::function<DateTime()> localNow;
        /// The device model written into the save's description.
        std::function<std::string()> deviceModel;
    };
    static Links& Services();

    static void Reflect(engine::TypeBuilder<DataCloudPlatformHandler>& type);

    /// Builds and uploads the blob; `pCallback(true)` once the platform has it, false on a failure, a
    /// time-out (always when not signed in) or an operation already awaited.
    void Save(SaveCallback pCallback);
    /// Opens the save slot; answers whether a save with a readable date exists, its played time and
    /// its description.
    void OpenSavedGame(OpenCallback pOpenSavedGamecallback);
    /// Downloads the blob and restores it; `pCallback(true)` after a restore, false when nothing was
    /// restored (no answer, nothing saved, a blob that is not whole and valid).
    void LoadSavedGame(LoadCallback pCallback);
    /// The platform's selection screen of saved games.
    void ShowSavedGames();
    /// Starts the time-out of a new operation.
    void InitTimeout();
    /// An operation awaits its answer.
    bool Waiting() const { return _waiting; }

    /// Restores a saved game: checks it whole, then wipes the stored settings except the device's
    /// own values, applies the settings bytes, reloads the missions and replaces the coin store's
    /// inventory. A saved game that does not check changes nothing and answers false.
    bool ProcessSavedData(const sSavedGameData& pSavedGameData);
    /// The blob of a save.
    static std::string WriteBlob(DateTime date, std::string_view inventory, std::string_view settings);
    /// The two parts of a blob; nothing unless the date is 12 or 14 digits of a real date, both
    /// lengths lie within the bytes and nothing is left over.
    static std::optional<sSavedGameData> ReadBlob(std::string_view bytes);
    /// The played time and save date of the slot last opened.
    const sSavedGameData& SavedGameData() const { return _savedGameData; }

    float _timer = 0.0f;
    bool _waiting = false;
    float _timeout = 15.0f;
    /// Writes the handler's diagnostic lines.
    bool _debug = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Starts an operation; false (and nothing started) when one is already awaited.
    bool Begin(const char* what);
    bool Current(int operation) const { return _waiting && operation == _operation; }
    void Debug(const std::string& line) const;
    static DateTime LocalNow();
    static std::string DeviceModel();
    /// The date before the first "|" of a description; the minimum date when it does not read.
    static DateTime DescriptionDate(const std::string& description);

    int _operation = 0;
    SaveCallback _Ext_SaveCallback;
    OpenCallback _Ext_openGameCallback;
    LoadCallback _Ext_loadCallback;
    sSavedGameData _savedGameData;
    engine::Ref<SocialPlatformHandler> _social;  // the game-services handler this one serves
};
