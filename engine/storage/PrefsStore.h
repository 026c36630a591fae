#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// What PlayerPrefs sits on: a map of typed values, mirrored row by row into an SQLite file once
/// one is attached. Without a file it is a plain in-memory store.
///
/// Reads are served from the map (the game reads settings every frame in places); every change goes
/// to the file first, in its own transaction, so a change whose call has returned is on disk.
class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Attaches (creating if needed) the SQLite file and loads its rows. False, with an error
    /// logged, when it cannot be opened or read; the store then stays empty and in memory, and the
    /// file is left as it was so nothing of the player's is thrown away.
    bool Open(const std::filesystem::path& file);
    /// Detaches the file and forgets every value: an empty in-memory store again.
    void Close();
    bool IsPersistent() const { return _db != nullptr; }

    /// The stored value, or null when the key is missing.
    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Erase(const std::string& key);
    void Clear();

private:
    bool Exec(const char* sql);
    bool Prepare(const char* sql, sqlite3_stmt** statement);
    bool Load();
    bool WriteRow(const std::string& key, const Value& value);
    bool Step(sqlite3_stmt* statement, const char* what);
    void LogFailure(const char* what) const;
    void CloseFile();

    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _unwritten;  // keys whose last write failed: retried even if unchanged
    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _erase = nullptr;
    sqlite3_stmt* _clear = nullptr;
};

}  // namespace engine
