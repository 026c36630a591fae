#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Reading and writing one of the player's encrypted data files (JSON text under Crypto's key).
///
/// Writes go through the data folder's atomic replace, so a crash mid-save leaves the previous file,
/// and every good file is also kept as "<name>.bak". A file that exists but cannot be decrypted or
/// read is set aside under a name of its own ("<name>.bad", then "<name>.bad-2", ...) rather than
/// deleted, so the player's bytes stay on disk, and the last good copy takes its place.
class EncryptedDataFile {
public:
    enum class Status {
        Missing,  ///< no file
        Empty,    ///< a file of zero bytes, or one that decrypts to no text
        Loaded,   ///< `text` holds the plaintext
        Damaged,  ///< could not be decrypted; already set aside
    };
    struct Result {
        Status status = Status::Missing;
        std::string text;
        bool recovered = false;  ///< the text came from the last good copy
    };
    /// Whether a plaintext is a document its store can use (it keeps what it parsed).
    using Accept = std::function<bool(const std::string& text)>;

    /// Reads and decrypts `file`; `owner` names the store in log lines. A damaged file is set aside.
    static Result Read(const std::filesystem::path& file, std::string_view owner);
    /// Reads `file` as a store loads it: a file that cannot be decrypted, or whose text `accept`
    /// refuses, is set aside and its last good copy is put back in its place (Loaded, recovered); so
    /// is an empty file. A file that loads is kept as the good copy. A missing file is Missing (a
    /// first run); Empty or Damaged when neither the file nor the copy is usable.
    static Result Load(const std::filesystem::path& file, std::string_view owner, const Accept& accept);
    /// Encrypts `plainText` and replaces `file` atomically, then its good copy; false (logged) when
    /// the file itself could not be written.
    static bool Write(const std::filesystem::path& file, std::string_view plainText, std::string_view owner);
    /// Moves `file` aside to a ".bad" name no other file holds and logs `reason` as an error.
    static void SetAside(const std::filesystem::path& file, std::string_view reason, std::string_view owner);
    /// The name the first damaged file is moved to; later ones get "-2", "-3", ... after it.
    static std::filesystem::path BadPath(const std::filesystem::path& file);
    /// The last good copy of `file`.
    static std::filesystem::path BackupPath(const std::filesystem::path& file);
};
