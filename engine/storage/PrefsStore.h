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

    /// Attaches (creating if needed) the SQLite file and loads its rows. False, with one error
    /// logged, when it cannot be opened for writing: the values that can still be read are loaded
    /// and kept read-only (changes live in memory), or the store stays empty and in memory; the
    /// file is left as it was so nothing of the player's is thrown away.
    bool Open(const std::filesystem::path& file);
    /// Detaches the file and forgets every value: an empty in-memory store again.
    void Close();
    bool IsPersistent() const { return _db != nullptr; }
    /// True when the file could only be read: its values are here, changes stay in memory.
    bool IsReadOnly() const { return _readOnly; }

    /// The stored value, or null when the key is missing.
    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Erase(const std::string& key);
    void Clear();
    /// One transaction for the changes until the matching EndBatch (nested calls count).
    void BeginBatch();
    void EndBatch();

private:
    bool OpenWritable();
    bool OpenReadOnly();
    bool Exec(const char* sql);
    bool Prepare(const char* sql, sqlite3_stmt** statement);
    bool Load();
    bool WriteRow(const std::string& key, const Value& value);
    bool Step(sqlite3_stmt* statement, const char* what);
    std::string Reason(int systemError = 0) const;
    void NoteFailure(const char* what, int systemError = 0);
    void CloseFile();

    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _unwritten;  // keys whose last write failed: retried even if unchanged
    std::filesystem::path _file;
    std::string _failure;       // why the last open step failed
    bool _readOnly = false;     // the file could be read but not written
    bool _writeFailing = false; // the last write failed (reported once until one succeeds)
    int _batchDepth = 0;        // BeginBatch calls not yet ended
    bool _inTransaction = false;  // the outermost batch opened a transaction
    std::set<std::string, std::less<>> _batchKeys;  // written in the open transaction
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _erase = nullptr;
    sqlite3_stmt* _clear = nullptr;
};

}  // namespace engine
