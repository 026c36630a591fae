#include "engine/storage/PrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The type column keeps the three kinds apart even where SQLite would happily convert between them.
enum class RowType : int { Int = 0, Float = 1, String = 2 };

// Another process (a second copy of the game, a backup tool) holding the file is waited for this
// long before a write gives up.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

PrefsStore::~PrefsStore() { CloseFile(); }

bool PrefsStore::Open(const std::filesystem::path& file) {
    CloseFile();
    _values.clear();
    _unwritten.clear();
    _file = file;
    const int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        LogFailure("open");
        CloseFile();
        return false;
    }
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(_db, 1);
    // WAL with synchronous=NORMAL: a commit is in the log before the call returns, so a killed
    // process loses nothing; only a power cut can lose the last few commits, never corrupt the file.
    // That keeps a write in the tens of microseconds instead of an fsync each.
    const bool ok = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
                    Exec("CREATE TABLE IF NOT EXISTS prefs("
                         "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID") &&
                    Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &_upsert) &&
                    Prepare("DELETE FROM prefs WHERE key = ?1", &_erase) && Prepare("DELETE FROM prefs", &_clear) &&
                    Load();
    if (!ok) {
        CloseFile();
        _values.clear();
        _unwritten.clear();
        return false;
    }
    return true;
}

void PrefsStore::Close() {
    CloseFile();
    _values.clear();
    _unwritten.clear();
    _file.clear();
}

const PrefsStore::Value* PrefsStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, Value value) {
    // A failed write (full disk, file taken away) is logged and the value kept for this session:
    // the game goes on with what the player chose, as it would on a device with a broken store.
    // Writing the value a key already holds changes nothing on disk, and stores that save their
    // whole state on every change (the coin store) would otherwise pay a statement per key.
    auto it = _values.find(key);
    const bool unchanged = it != _values.end() && it->second == value && !_unwritten.count(key);
    if (_db && !unchanged) {
        if (WriteRow(key, value))
            _unwritten.erase(key);
        else
            _unwritten.insert(key);
    }
    _values.insert_or_assign(key, std::move(value));
}

void PrefsStore::Erase(const std::string& key) {
    if (_db) {
        sqlite3_bind_text(_erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Step(_erase, "delete a key");
    }
    _values.erase(key);
}

void PrefsStore::Clear() {
    if (_db) Step(_clear, "delete all keys");
    _values.clear();
    _unwritten.clear();
}

bool PrefsStore::Exec(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure(sql);
    return false;
}

bool PrefsStore::Prepare(const char* sql, sqlite3_stmt** statement) {
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK) return true;
    LogFailure(sql);
    return false;
}

bool PrefsStore::Load() {
    sqlite3_stmt* select = nullptr;
    if (!Prepare("SELECT key, type, value FROM prefs", &select)) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const int type = sqlite3_column_int(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        // Rows we did not write (an edited or newer file) are skipped, not fatal, and left in the file.
        if (type == static_cast<int>(RowType::Int) && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            if (v < INT_MIN || v > INT_MAX) {
                Log::Warning(fmt::format("PlayerPrefs: key {:?} holds an integer out of range; ignored", key));
                continue;
            }
            _values.insert_or_assign(std::move(key), static_cast<int>(v));
        } else if (type == static_cast<int>(RowType::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            _values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == static_cast<int>(RowType::Float) && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL; NaN is what was written.
            _values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (type == static_cast<int>(RowType::String) && storage != SQLITE_NULL) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            std::string value(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
            _values.insert_or_assign(std::move(key), std::move(value));
        } else {
            Log::Warning(fmt::format("PlayerPrefs: key {:?} has an unknown type {}; ignored", key, type));
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        LogFailure("read the stored keys");
        return false;
    }
    return true;
}

bool PrefsStore::WriteRow(const std::string& key, const Value& value) {
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(_upsert, 2, static_cast<int>(RowType::Int));
        sqlite3_bind_int(_upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(_upsert, 2, static_cast<int>(RowType::Float));
        sqlite3_bind_double(_upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(_upsert, 2, static_cast<int>(RowType::String));
        sqlite3_bind_text(_upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return Step(_upsert, "write a key");
}

bool PrefsStore::Step(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // Bound texts point into the caller's strings; drop them before those go away.
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    LogFailure(what);
    return false;
}

void PrefsStore::LogFailure(const char* what) const {
    const char* reason = _db ? sqlite3_errmsg(_db) : "out of memory";
    Log::Error(fmt::format("PlayerPrefs: cannot {} in {}: {}", what, _file.string(), reason));
}

void PrefsStore::CloseFile() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_erase);
    sqlite3_finalize(_clear);
    _upsert = _erase = _clear = nullptr;
    // close_v2 so a statement we forgot cannot keep the file open forever.
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

}  // namespace engine
