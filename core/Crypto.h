#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A cipher failure: cipher bytes that are not whole blocks, bad padding (a damaged file or one
/// written with another key), a key of the wrong size or Base64 that does not decode.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A required argument was missing or empty; `what()` names it.
class ArgumentMissingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The cipher of the player's data files: AES-CBC with PKCS7 padding over UTF-8 text.
///
/// Every data file uses the key `Password` and the vector `IV`, both Base64 texts given to the build
/// (CITYDRIVE_DATA_KEY / CITYDRIVE_DATA_IV). They are part of the file format and are never logged.
class Crypto {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Base64 of the 32-byte key of every data file.
    static const std::string Password;
    /// Base64 of the 16-byte initialisation vector of every data file.
    static const std::string IV;

    /// Encrypts `plainText` with a key and vector given in Base64.
    static Bytes EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view iv);
    /// Decrypts cipher bytes with a key and vector given in Base64; nothing for empty input.
    static std::optional<std::string> DecryptFromBytes(const Bytes& cipherText, std::string_view password,
                                                       std::string_view iv);

    /// The cipher bytes of `plainText`. Throws ArgumentMissingError ("plainText", "Key") on empty input.
    static Bytes EncryptStringToBytes(std::string_view plainText, const Bytes& Key, const Bytes& IV);
    /// The plaintext of `cipherText` (a leading byte-order mark skipped); nothing when any argument is
    /// empty. Throws CryptoError on damaged bytes.
    static std::optional<std::string> DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key,
                                                             const Bytes& IV);

    /// Base64 text of the cipher bytes.
    static std::string EncryptAES(std::string_view plainText, std::string_view password, std::string_view iv);
    /// Plaintext of a Base64 cipher text; nothing for empty input.
    static std::optional<std::string> DecryptAES(std::string_view encryptedText, std::string_view password,
                                                 std::string_view iv);

    static std::string ToBase64(const Bytes& bytes);
    /// Strict Base64 (padding required); throws CryptoError on anything else.
    static Bytes FromBase64(std::string_view text);
};
