#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The per-user data folder and safe file operations inside it.
///
/// The folder is `$XDG_DATA_HOME/citydrive/` (or `~/.local/share/citydrive/`) unless overridden by
/// `SetPath` (the `--data-dir` option, tests). Writes are atomic: temp file in the same folder, fsync,
/// rename over the target, fsync the folder, so a crash or a full disk never leaves half a file.
class DataFolder {
public:
    /// The data folder, created on first use.
    static const std::filesystem::path& Path();
    /// Overrides the data folder (created if missing).
    static void SetPath(const std::filesystem::path& folder);
    /// The default folder from the environment, without creating it.
    static std::filesystem::path DefaultPath();

    /// `name` resolved inside the data folder.
    static std::filesystem::path File(std::string_view name);

    /// Whole file contents, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Atomically replaces `file` with `bytes`. Returns false (and logs) on any failure; the previous
    /// file is then untouched.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
    static bool Exists(const std::filesystem::path& file);
    /// Removes the file; true when it is gone afterwards.
    static bool Delete(const std::filesystem::path& file);

    /// Takes the data folder for this process: an advisory lock on "citydrive.lock" inside it, held
    /// until the process ends. False when another running game holds it (or the lock file cannot be
    /// made), with a sentence for the player in `why`. Taking it again in the same process is true.
    static bool Lock(std::string* why = nullptr);
};

}  // namespace engine
