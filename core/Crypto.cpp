/*
 * Turns text into AES-CBC cipher bytes and back, with an optional Base64 layer around either side.
 * The Base64 entry points decode the key and vector and pass raw bytes on to the
 * EncryptStringToBytes and DecryptStringFromBytes pair, which screens empty arguments before Run
 * does the OpenSSL work for both directions. No state is kept between calls: Run makes its own
 * context. Empty input to decryption yields nothing, whereas malformed input throws CryptoError,
 * so callers can tell absent data from damaged data.
 */
#include "core/Crypto.h"

#include <memory>

#include <openssl/evp.h>

#ifndef CITYDRIVE_DATA_KEY
#error "CITYDRIVE_DATA_KEY must be defined by the build (core/CMakeLists.txt)"
#endif
#ifndef CITYDRIVE_DATA_IV
#error "CITYDRIVE_DATA_IV must be defined by the build (core/CMakeLists.txt)"
#endif

// These strings are initialised at run time, in no fixed order against statics of other source
// files, so a static initialiser elsewhere must not read them.
const std::string Crypto::Password = CITYDRIVE_DATA_KEY;
const std::string Crypto::IV = CITYDRIVE_DATA_IV;

namespace {

// The AES block size in bytes, which is also the CBC vector length and the most that padding can
// add.
constexpr size_t kBlock = 16;

// The byte count of the decoded key alone picks the AES variant: 32 bytes select AES-256.
const EVP_CIPHER* CipherForKey(const Crypto::Bytes& key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptoError("AES key must be 16, 24 or 32 bytes");
    }
}

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The smart pointer frees the context on every way out of Run, including its throws.
ContextPtr NewContext() {
    ContextPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("cannot create a cipher context");
    return ctx;
}

Crypto::Bytes Run(bool encrypt, const std::uint8_t* data, size_t size, const Crypto::Bytes& key,
                  const Crypto::Bytes& iv) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    if (iv.size() != kBlock) throw CryptoError("AES initialisation vector must be 16 bytes");
    if (!encrypt && size % kBlock != 0) throw CryptoError("cipher text is not a whole number of blocks");
    ContextPtr ctx = NewContext();
    // PKCS7 padding is OpenSSL's default and stays on, so encrypting 5 bytes gives 16 and
    // encrypting 16 bytes gives 32.
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("cannot start the cipher");
    // One spare block covers the padding when encrypting and the extra room OpenSSL asks for when
    // decrypting.
    Crypto::Bytes out(size + kBlock);
    int written = 0;
    int total = 0;
    // EVP takes int lengths; data files are far below that, but refuse rather than truncate.
    if (size > static_cast<size_t>(INT32_MAX - kBlock)) throw CryptoError("input too large");
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1)
        throw CryptoError("cipher update failed");
    // The final call overwrites `written`, so the count so far is saved first and also marks where
    // the last block goes.
    total = written;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1)
        throw CryptoError(encrypt ? "cipher final block failed" : "invalid padding: damaged data or another key");
    total += written;
    // Drops the unused tail: 5 plain bytes get a 21-byte buffer, of which 16 remain.
    out.resize(static_cast<size_t>(total));
    return out;
}

}  // namespace

Crypto::Bytes Crypto::EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view iv) {
    return EncryptStringToBytes(plainText, FromBase64(password), FromBase64(iv));
}

std::optional<std::string> Crypto::DecryptFromBytes(const Bytes& cipherText, std::string_view password,
                                                    std::string_view iv) {
    return DecryptStringFromBytes(cipherText, FromBase64(password), FromBase64(iv));
}

Crypto::Bytes Crypto::EncryptStringToBytes(std::string_view plainText, const Bytes& Key, const Bytes& IV) {
    if (plainText.empty()) throw ArgumentMissingError("plainText");
    if (Key.empty() || IV.empty()) throw ArgumentMissingError("Key");
    return Run(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size(), Key, IV);
}

std::optional<std::string> Crypto::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& Key,
                                                          const Bytes& IV) {
    if (cipherText.empty() || Key.empty() || IV.empty()) return std::nullopt;
    const Bytes plain = Run(false, cipherText.data(), cipherText.size(), Key, IV);
    std::string text(plain.begin(), plain.end());
    // Searching backwards from position 0 tests only the start of the text, so the same three
    // bytes further in are kept.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

std::string Crypto::EncryptAES(std::string_view plainText, std::string_view password, std::string_view iv) {
    return ToBase64(EncryptToBytes(plainText, password, iv));
}

std::optional<std::string> Crypto::DecryptAES(std::string_view encryptedText, std::string_view password,
                                              std::string_view iv) {
    if (encryptedText.empty()) return std::nullopt;
    return DecryptFromBytes(FromBase64(encryptedText), password, iv);
}

std::string Crypto::ToBase64(const Bytes& bytes) {
    // Four characters per started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes: 16 bytes need 25, and the resize leaves 24.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(n));
    return text;
}

Crypto::Bytes Crypto::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/';
        // Padding may stand only in the last two places, and once it has begun any other character
        // is refused, so "QQ==" passes and "QQ=A" throws.
        if (c == '=' && i + 2 >= text.size()) {
            ++padding;
        } else if (!alphabet || padding > 0) {
            throw CryptoError("Base64 text holds a character outside the alphabet");
        }
    }
    // Empty text passes the length test and decodes to no bytes, which the callers above then
    // treat as a missing argument.
    if (text.empty()) return {};
    Bytes bytes(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) throw CryptoError("Base64 text does not decode");
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(static_cast<size_t>(n) - padding);
    return bytes;
}
