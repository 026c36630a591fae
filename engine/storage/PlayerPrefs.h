#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PrefsStore;

/// The stored-settings store: integers, floats and strings by key.
///
/// Every setter commits at once (SQLite in WAL mode, one row per key), so a value whose write has
/// returned survives a crash. Reads of a missing key, or of a key stored with another type, give the
/// caller's default. Before `Open` is called (or after `Close`) the store keeps values in memory only,
/// which is what unit tests of game code want.
class PlayerPrefs {
public:
    /// Opens (creating if needed) the store file "prefs.sqlite" in `dataFolder`. Returns false and
    /// logs an error when the database cannot be opened; the in-memory store is used then.
    static bool Open(const std::filesystem::path& dataFolder);
    /// Closes the file; later calls use a fresh in-memory store.
    static void Close();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes are already durable; kept because game code calls it after a batch of changes.
    static void Save();
    /// Groups the changes until the matching EndBatch into one transaction: one commit instead of one
    /// per change, and all or none of them on disk if the process dies in between (a wipe and its
    /// rebuild, such as a cloud restore). Batches nest; the outermost end commits. Reads see every
    /// change at once. A batch that cannot commit is rolled back, its values kept for the session and
    /// written again by their next change.
    static void BeginBatch();
    static void EndBatch();
};

}  // namespace engine
