#pragma once
#include <filesystem>
#include <string>
#include <string_view>

/// Reading and writing one of the player's encrypted data files (JSON text under Crypto's key).
///
/// Writes go through the data folder's atomic replace, so a crash mid-save leaves the previous file.
/// A file that exists but cannot be decrypted is set aside as "<name>.bad" rather than deleted, so
/// the player's data stays on disk for recovery while the game rebuilds a fresh file.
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
    };

    /// Reads and decrypts `file`; `owner` names the store in log lines.
    static Result Read(const std::filesystem::path& file, std::string_view owner);
    /// Encrypts `plainText` and replaces `file` atomically; false (logged) on failure.
    static bool Write(const std::filesystem::path& file, std::string_view plainText, std::string_view owner);
    /// Moves `file` aside to "<name>.bad" (replacing an older one) and logs `reason` as an error.
    static void SetAside(const std::filesystem::path& file, std::string_view reason, std::string_view owner);
    /// The name a damaged file is moved to.
    static std::filesystem::path BadPath(const std::filesystem::path& file);
};
