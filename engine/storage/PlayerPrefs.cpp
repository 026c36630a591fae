/*
 * Static front for one process-wide PrefsStore, which holds the values and does the SQLite work.
 * Each call that touches the store takes the same mutex for its whole duration. That mutex is not
 * recursive, so these methods must not call one another while holding it.
 */
#include "engine/storage/PlayerPrefs.h"

#include <mutex>

#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

// The game reads and writes settings from the main thread; the lock is there so a worker thread
// (a download finishing, a test helper) touching a setting cannot tear the map.
std::mutex g_mutex;

// Built on first use; call it only with g_mutex held.
PrefsStore& Store() {
    static PrefsStore store;
    return store;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    std::lock_guard lock(g_mutex);
    return Store().Open(dataFolder / "prefs.sqlite");
}

// A batch still open is committed before the values are dropped.
void PlayerPrefs::Close() {
    std::lock_guard lock(g_mutex);
    Store().Close();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(g_mutex);
    Store().Set(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(g_mutex);
    Store().Set(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(g_mutex);
    Store().Set(key, value);
}

// The stored type must match exactly, with no conversion: after SetFloat("x", 1.0f), GetInt("x",
// 5) returns 5.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(g_mutex);
    const auto* value = Store().Find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    std::lock_guard lock(g_mutex);
    const auto* value = Store().Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

// Returns a copy made under the lock, because Find points into the store and a later change could
// invalidate it.
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(g_mutex);
    const auto* value = Store().Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : defaultValue;
}

// True for a value of whichever type, so a getter may still return its default.
bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(g_mutex);
    return Store().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(g_mutex);
    Store().Erase(key);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(g_mutex);
    Store().Clear();
}

// Does not commit an open batch; that waits for EndBatch or Close.
void PlayerPrefs::Save() {}

// The lock is released on return, so changes from other threads before EndBatch join the same
// batch.
void PlayerPrefs::BeginBatch() {
    std::lock_guard lock(g_mutex);
    Store().BeginBatch();
}

// A call without a matching BeginBatch does nothing.
void PlayerPrefs::EndBatch() {
    std::lock_guard lock(g_mutex);
    Store().EndBatch();
}

}  // namespace engine
