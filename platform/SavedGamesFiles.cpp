/*
 * Keeps a saved game in two files and delivers each result later through a callback. Files are
 * read or written during the request itself; only the answer waits in _pending. Update counts the
 * waiting answers down and runs those that are due, so callbacks need the component to keep
 * receiving updates.
 */
#include "platform/SavedGamesFiles.h"

#include <system_error>

#include "core/DateTimeText.h"
#include "core/DeviceClock.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/storage/DataFolder.h"

void SavedGamesFiles::Reflect(engine::TypeBuilder<SavedGamesFiles>& type) { type.Field("_time", &SavedGamesFiles::_time); }

std::filesystem::path SavedGamesFiles::TextFile() { return engine::DataFolder::Path() / "SavedGames" / "cityRoamEncData.txt"; }
std::filesystem::path SavedGamesFiles::DataFile() { return engine::DataFolder::Path() / "SavedGames" / "cityRoamData.txt"; }

void SavedGamesFiles::After(std::function<void()> answer) {
    // The time scale is sampled now, and later changes do not affect this answer. With _time at
    // 0.5 and a scale of 2 the wait is 1 second; a scale of 0 makes the answer due at the next
    // Update.
    const double delay = static_cast<double>(_time) * static_cast<double>(engine::Time::timeScale());
    _pending.push_back({delay > 0.0 ? delay : 0.0, std::move(answer)});
}

void SavedGamesFiles::Update() {
    std::vector<Pending> due;
    const double delta = engine::Time::unscaledDeltaTime();
    for (auto it = _pending.begin(); it != _pending.end();) {
        it->remaining -= delta;
        if (it->remaining > 0.0) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = _pending.erase(it);
    }
    // Answers run only after the loop has ended, because a callback may make a new request. That
    // appends to _pending and could invalidate the iterator above.
    for (auto& pending : due) pending.answer();
}

void SavedGamesFiles::OpenGameData(OpenDelegate cb) {
    const auto text = engine::DataFolder::Read(TextFile());
    bool found = false;
    TimeSpan played = TimeSpan::zero();
    std::string description;
    if (text) {
        found = true;
        const std::size_t mark = text->find('#');
        // Without a "#", mark is npos and the whole text is read as the time. An unreadable time
        // becomes zero, yet found stays true.
        played = DateTimeText::FromTimeSpan(text->substr(0, mark)).value_or(TimeSpan::zero());
        if (mark != std::string::npos) description = text->substr(mark + 1);
    } else {
        description = DateTimeText::ToUsGeneral(DeviceClock::System().LocalNow());
    }
    After([cb = std::move(cb), found, played, description] {
        if (cb) cb(found, played, description);
    });
}

void SavedGamesFiles::LoadGameData(LoadDelegate cb) {
    auto bytes = engine::DataFolder::Read(DataFile());
    After([cb = std::move(cb), bytes = std::move(bytes)] {
        if (cb) cb(bytes);
    });
}

void SavedGamesFiles::SaveGame(const std::string& savedData, TimeSpan totalPlaytime, const std::string& description,
                               SaveDelegate cb) {
    std::error_code error;
    std::filesystem::create_directories(TextFile().parent_path(), error);
    // The second write is attempted only if the first succeeded, so the data file is left alone
    // when the text file fails.
    const bool ok = engine::DataFolder::WriteAtomic(TextFile(), DateTimeText::ToTimeSpan(totalPlaytime) + "#" + description) &&
                    engine::DataFolder::WriteAtomic(DataFile(), savedData);
    After([cb = std::move(cb), ok] {
        if (cb) cb(ok);
    });
}
