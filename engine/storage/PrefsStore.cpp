#include "engine/storage/PrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>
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
    _readOnly = false;
    _writeFailing = false;
    if (OpenWritable()) return true;
    const std::string reason = _failure;
    CloseFile();
    _values.clear();
    _unwritten.clear();
    // The player's settings must not give way to a fresh profile because the file cannot be written
    // (a full disk, a read-only folder): what can be read is kept, read-only, for this session.
    if (OpenReadOnly()) {
        _readOnly = true;
        Log::Error(fmt::format("PlayerPrefs: cannot open {} for writing: {}; the stored settings are kept read-only "
                               "for this session and nothing is written",
                               _file.string(), reason));
    } else {
        CloseFile();
        _values.clear();
        Log::Error(fmt::format("PlayerPrefs: cannot open {}: {}; settings live in memory for this session",
                               _file.string(), reason));
    }
    return false;
}

bool PrefsStore::OpenWritable() {
    if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        NoteFailure("open");
        return false;
    }
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(_db, 1);
    // One game owns the data folder (its lock says so), so the file is held exclusively: the WAL
    // index then lives in memory instead of a shared-memory file, which spares a lock round per
    // write and cannot fail on a nearly full disk. WAL with synchronous=NORMAL: a commit is in the
    // log before the call returns, so a killed process loses nothing; only a power cut can lose the
    // last few commits, never corrupt the file. That keeps a write in the tens of microseconds
    // instead of an fsync each. The log is copied into the file (two fsyncs) every 4000 pages
    // (16 MB) rather than SQLite's 1000: a 4 KB text takes five pages a write, and the copy was half
    // of its cost. Closing the store copies and removes the log.
    return Exec("PRAGMA locking_mode=EXCLUSIVE") && Exec("PRAGMA journal_mode=WAL") &&
           Exec("PRAGMA synchronous=NORMAL") && Exec("PRAGMA wal_autocheckpoint=4000") &&
           Exec("CREATE TABLE IF NOT EXISTS prefs("
                "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID") &&
           Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &_upsert) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", &_erase) && Prepare("DELETE FROM prefs", &_clear) && Load();
}

bool PrefsStore::OpenReadOnly() {
    // Reads only: the exclusive mode keeps SQLite from needing a shared-memory file it may not create.
    const bool ok = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                    Exec("PRAGMA locking_mode=EXCLUSIVE") && Load();
    // The values are in memory now; the file is let go so nothing can write to it by mistake.
    CloseFile();
    return ok;
}

void PrefsStore::Close() {
    if (_inTransaction) {
        _batchDepth = 1;
        EndBatch();  // a batch still open at close is committed, not lost
    }
    _batchDepth = 0;
    CloseFile();
    _values.clear();
    _unwritten.clear();
    _file.clear();
    _readOnly = false;
    _writeFailing = false;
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
        if (_inTransaction) _batchKeys.insert(key);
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

void PrefsStore::BeginBatch() {
    if (_batchDepth++ > 0 || !_db) return;
    _inTransaction = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!_inTransaction) Log::Warning(fmt::format("PlayerPrefs: cannot start a batch in {}: {}", _file.string(), Reason()));
}

void PrefsStore::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    if (!_inTransaction) return;
    _inTransaction = false;
    if (_db && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(fmt::format("PlayerPrefs: cannot commit a batch in {}: {}; its values are kept for this session",
                               _file.string(), Reason()));
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        _unwritten.insert(_batchKeys.begin(), _batchKeys.end());
        _writeFailing = true;
    }
    _batchKeys.clear();
}

bool PrefsStore::Exec(const char* sql) {
    errno = 0;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    NoteFailure(sql, errno);
    return false;
}

bool PrefsStore::Prepare(const char* sql, sqlite3_stmt** statement) {
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK) return true;
    NoteFailure(sql);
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
        NoteFailure("read the stored keys");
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
    errno = 0;
    const int rc = sqlite3_step(statement);
    // The reason is taken before the reset, which rolls back and forgets the system's error.
    const std::string reason = rc == SQLITE_DONE || _writeFailing ? std::string() : Reason(errno);
    sqlite3_reset(statement);
    // Bound texts point into the caller's strings; drop them before those go away.
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        if (_writeFailing) Log::Warning(fmt::format("PlayerPrefs: {} can be written again", _file.string()));
        _writeFailing = false;
        return true;
    }
    // Said once while writes keep failing (a full disk fails every one of them), again after one
    // has gone through.
    if (!_writeFailing)
        Log::Error(fmt::format("PlayerPrefs: cannot {} in {}: {}; the value is kept for this session", what,
                               _file.string(), reason));
    _writeFailing = true;
    return false;
}

std::string PrefsStore::Reason(int systemError) const {
    if (!_db) return "out of memory";
    std::string reason = sqlite3_errmsg(_db);
    // SQLite says only "disk I/O error" for a full disk; the system's word says which.
    const int code = sqlite3_extended_errcode(_db) & 0xff;
    int error = sqlite3_system_errno(_db);
    if (error == 0 && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN)) error = systemError;
    if (error != 0) reason += " (" + std::string(std::strerror(error)) + ")";
    return reason;
}

void PrefsStore::NoteFailure(const char* what, int systemError) {
    _failure = fmt::format("cannot {}: {}", what, Reason(systemError));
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
