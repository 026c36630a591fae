#include "core/EncryptedDataFile.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

#include "core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

// Set-aside files of one store beyond this many are not worth keeping apart: the oldest name is
// reused only then, so a file damaged again and again cannot fill the disk.
constexpr int kMaxSetAside = 100;

// What one file on disk holds, before a store looks at the text.
struct Raw {
    EncryptedDataFile::Status status = EncryptedDataFile::Status::Missing;
    std::string bytes;   // the cipher bytes as read
    std::string text;    // the plaintext when Loaded
    std::string reason;  // why it is Damaged
};

Raw ReadRaw(const std::filesystem::path& file) {
    Raw raw;
    if (!engine::DataFolder::Exists(file)) return raw;
    auto bytes = engine::DataFolder::Read(file);
    if (!bytes) {
        raw.status = EncryptedDataFile::Status::Damaged;
        raw.reason = "cannot be read";
        return raw;
    }
    raw.bytes = std::move(*bytes);
    if (raw.bytes.empty()) {
        raw.status = EncryptedDataFile::Status::Empty;
        return raw;
    }
    try {
        const Crypto::Bytes cipher(raw.bytes.begin(), raw.bytes.end());
        auto text = Crypto::DecryptFromBytes(cipher, Crypto::Password, Crypto::IV);
        if (!text || text->empty()) {
            raw.status = EncryptedDataFile::Status::Empty;
            return raw;
        }
        raw.status = EncryptedDataFile::Status::Loaded;
        raw.text = std::move(*text);
    } catch (const CryptoError& error) {
        raw.status = EncryptedDataFile::Status::Damaged;
        raw.reason = error.what();
    }
    return raw;
}

std::filesystem::path Numbered(const std::filesystem::path& bad, int n) {
    if (n == 1) return bad;
    std::filesystem::path numbered = bad;
    numbered += fmt::format("-{}", n);
    return numbered;
}

// Gives `file` the name `target` only if no file holds it yet (a hard link cannot replace one).
bool MoveIfFree(const std::filesystem::path& file, const std::filesystem::path& target, std::error_code& ec) {
    if (::link(file.c_str(), target.c_str()) == 0) {
        ::unlink(file.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    // A file system without hard links: check, then move.
    if (std::filesystem::exists(target, ec)) return false;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        // A copy keeps the bytes just as well when the entry cannot be moved.
        std::error_code copyError;
        std::filesystem::copy_file(file, target, copyError);
        if (!copyError) ec.clear();
    }
    return !ec;
}

}  // namespace

EncryptedDataFile::Result EncryptedDataFile::Read(const std::filesystem::path& file, std::string_view owner) {
    Raw raw = ReadRaw(file);
    if (raw.status == Status::Damaged) SetAside(file, raw.reason, owner);
    return {raw.status, std::move(raw.text), false};
}

EncryptedDataFile::Result EncryptedDataFile::Load(const std::filesystem::path& file, std::string_view owner,
                                                  const Accept& accept) {
    Raw main = ReadRaw(file);
    if (main.status == Status::Loaded) {
        if (accept(main.text)) {
            // The good copy follows the file that just loaded; rewritten only when it differs.
            const auto backup = BackupPath(file);
            if (engine::DataFolder::Read(backup) != main.bytes && !engine::DataFolder::WriteAtomic(backup, main.bytes))
                engine::Log::Warning(fmt::format("{} - cannot keep a copy of {}", owner, file.filename().string()));
            return {Status::Loaded, std::move(main.text), false};
        }
        main.status = Status::Damaged;
        main.reason = "not a document of this store";
    }
    // No file is a first run (or a reset by hand): the copy is not brought back over it.
    if (main.status == Status::Missing) return {};
    const auto backupPath = BackupPath(file);
    Raw backup = ReadRaw(backupPath);
    const bool usable = backup.status == Status::Loaded && accept(backup.text);
    if (main.status == Status::Damaged) {
        SetAside(file, main.reason, owner);
    } else if (!usable) {
        return {main.status, {}, false};
    }
    if (!usable) {
        if (backup.status != Status::Missing)
            engine::Log::Error(fmt::format("{} - the copy {} cannot be used either; rebuilt", owner,
                                           backupPath.filename().string()));
        return {main.status, {}, false};
    }
    // The good copy takes the file's place; the copy itself stays.
    if (!engine::DataFolder::WriteAtomic(file, backup.bytes))
        engine::Log::Warning(fmt::format("{} - cannot put {} back in place", owner, backupPath.filename().string()));
    engine::Log::Error(fmt::format("{} - {} {}; its last good copy {} is used", owner, file.filename().string(),
                                   main.status == Status::Damaged ? "was damaged" : "was empty",
                                   backupPath.filename().string()));
    return {Status::Loaded, std::move(backup.text), true};
}

bool EncryptedDataFile::Write(const std::filesystem::path& file, std::string_view plainText, std::string_view owner) {
    try {
        const Crypto::Bytes cipher = Crypto::EncryptToBytes(plainText, Crypto::Password, Crypto::IV);
        const std::string_view bytes(reinterpret_cast<const char*>(cipher.data()), cipher.size());
        if (engine::DataFolder::WriteAtomic(file, bytes)) {
            // The copy is written after the file, so at every moment one of the two is the newest
            // save; a failure here costs only the copy.
            if (!engine::DataFolder::WriteAtomic(BackupPath(file), bytes))
                engine::Log::Warning(fmt::format("{} - cannot keep a copy of {}", owner, file.filename().string()));
            return true;
        }
        engine::Log::Error(fmt::format("{} - cannot write {}", owner, file.filename().string()));
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("{} - cannot encrypt {}: {}", owner, file.filename().string(), error.what()));
    }
    return false;
}

std::filesystem::path EncryptedDataFile::BadPath(const std::filesystem::path& file) {
    std::filesystem::path bad = file;
    bad += ".bad";
    return bad;
}

std::filesystem::path EncryptedDataFile::BackupPath(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

void EncryptedDataFile::SetAside(const std::filesystem::path& file, std::string_view reason, std::string_view owner) {
    std::error_code ec;
    const auto bad = BadPath(file);
    std::filesystem::path target;
    bool moved = false;
    for (int n = 1; n <= kMaxSetAside && !moved && !ec; ++n) {
        target = Numbered(bad, n);
        moved = MoveIfFree(file, target, ec);
    }
    if (!moved && !ec) {
        // Every name is taken: the last one is replaced rather than losing the newest damage.
        std::filesystem::rename(file, target, ec);
        moved = !ec;
    }
    if (!moved) {
        engine::Log::Error(fmt::format("{} - {} is damaged ({}) and could not be moved aside: {}", owner,
                                       file.filename().string(), reason, ec.message()));
        return;
    }
    engine::Log::Error(fmt::format("{} - {} is damaged ({}); kept as {}", owner, file.filename().string(), reason,
                                   target.filename().string()));
}
