#include "core/EncryptedDataFile.h"

#include <system_error>

#include <fmt/format.h>

#include "core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

EncryptedDataFile::Result EncryptedDataFile::Read(const std::filesystem::path& file, std::string_view owner) {
    Result result;
    if (!engine::DataFolder::Exists(file)) return result;
    const auto bytes = engine::DataFolder::Read(file);
    if (!bytes) {
        // It exists but cannot be read (permissions, I/O): keep it where it is for the player.
        SetAside(file, "cannot be read", owner);
        result.status = Status::Damaged;
        return result;
    }
    if (bytes->empty()) {
        result.status = Status::Empty;
        return result;
    }
    try {
        const Crypto::Bytes cipher(bytes->begin(), bytes->end());
        auto text = Crypto::DecryptFromBytes(cipher, Crypto::Password, Crypto::IV);
        if (!text || text->empty()) {
            result.status = Status::Empty;
            return result;
        }
        result.status = Status::Loaded;
        result.text = std::move(*text);
    } catch (const CryptoError& error) {
        SetAside(file, error.what(), owner);
        result.status = Status::Damaged;
    }
    return result;
}

bool EncryptedDataFile::Write(const std::filesystem::path& file, std::string_view plainText, std::string_view owner) {
    try {
        const Crypto::Bytes cipher = Crypto::EncryptToBytes(plainText, Crypto::Password, Crypto::IV);
        const std::string_view bytes(reinterpret_cast<const char*>(cipher.data()), cipher.size());
        if (engine::DataFolder::WriteAtomic(file, bytes)) return true;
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

void EncryptedDataFile::SetAside(const std::filesystem::path& file, std::string_view reason, std::string_view owner) {
    std::error_code ec;
    const auto bad = BadPath(file);
    std::filesystem::rename(file, bad, ec);
    if (ec) {
        // A copy keeps the bytes just as well when the entry cannot be moved.
        std::error_code copyError;
        std::filesystem::copy_file(file, bad, std::filesystem::copy_options::overwrite_existing, copyError);
        if (!copyError) ec.clear();
    }
    if (ec) {
        engine::Log::Error(fmt::format("{} - {} is damaged ({}) and could not be moved aside: {}", owner,
                                       file.filename().string(), reason, ec.message()));
        return;
    }
    engine::Log::Error(fmt::format("{} - {} is damaged ({}); kept as {} and rebuilt", owner,
                                   file.filename().string(), reason, bad.filename().string()));
}
