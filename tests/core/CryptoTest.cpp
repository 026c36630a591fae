/*
 * Checks the AES-256 CBC and Base64 functions of Crypto against a published example, by round
 * trips, and on empty, damaged or wrongly sized input. The tests share one key and one vector,
 * kept both as raw bytes and as Base64, because the string and byte functions take different
 * forms. Empty input and bad input are kept apart: encryption throws ArgumentMissingError for an
 * empty argument, decryption returns no value for one, and damaged data raises CryptoError.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Crypto.h"

namespace {

// Two digits make one byte, so "603d" gives 0x60, 0x3d. An odd last digit is dropped, and
// std::stoi throws on a pair that starts with no hex digit.
Crypto::Bytes Hex(const std::string& hex) {
    Crypto::Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string Text(const Crypto::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The tests' own key and vector (the AES-256 CBC example of the NIST modes recommendation), never the
// build's data-file key.
const Crypto::Bytes kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Crypto::Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");
const std::string kKey64 = Crypto::ToBase64(kKey);
const std::string kIv64 = Crypto::ToBase64(kIv);

}  // namespace

TEST(Crypto, NistAes256CbcVectors) {
    const std::string plain =
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
    const std::string cipher =
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    // Whole blocks get one block of padding after the vector's cipher blocks.
    for (size_t blocks = 1; blocks <= 4; ++blocks) {
        // 32 hex digits are one 16-byte block. In CBC a block depends only on the blocks before
        // it, so a prefix of the text must give the same prefix of the cipher.
        const Crypto::Bytes in = Hex(plain.substr(0, blocks * 32));
        const Crypto::Bytes out = Crypto::EncryptStringToBytes(Text(in), kKey, kIv);
        ASSERT_EQ(out.size(), (blocks + 1) * 16) << blocks;
        EXPECT_EQ(Crypto::Bytes(out.begin(), out.begin() + static_cast<long>(blocks * 16)),
                  Hex(cipher.substr(0, blocks * 32)))
            << blocks;
        EXPECT_EQ(Crypto::DecryptStringFromBytes(out, kKey, kIv), Text(in)) << blocks;
    }
}

TEST(Crypto, CipherSizeIsTheTextPaddedToWholeBlocks) {
    // Padding is at least one byte: 15 characters fill up to 16 bytes, while 16 already fill a
    // block and grow to 32.
    const struct {
        size_t chars;
        size_t bytes;
    } cases[] = {{1, 16}, {15, 16}, {16, 32}, {17, 32}, {32, 48}};
    for (const auto& c : cases)
        EXPECT_EQ(Crypto::EncryptToBytes(std::string(c.chars, 'a'), kKey64, kIv64).size(), c.bytes) << c.chars;
}

TEST(Crypto, RoundTripsTextIncludingNonAscii) {
    for (const std::string text : {"{\"nodes\":[]}", "Ñandú über straße", "日本語のテキスト", "🚗💨", "x"}) {
        EXPECT_EQ(Crypto::DecryptFromBytes(Crypto::EncryptToBytes(text, kKey64, kIv64), kKey64, kIv64), text);
        EXPECT_EQ(Crypto::DecryptAES(Crypto::EncryptAES(text, kKey64, kIv64), kKey64, kIv64), text);
    }
    // A byte-order mark in front of the text is not part of it.
    const auto withBom = Crypto::EncryptStringToBytes("\xEF\xBB\xBFhola", kKey, kIv);
    EXPECT_EQ(Crypto::DecryptStringFromBytes(withBom, kKey, kIv), "hola");
}

TEST(Crypto, EmptyInputRules) {
    // Only ArgumentMissingError is caught, so any other exception fails the test. Its text must be
    // just the argument's name, and an empty vector is also reported as "Key".
    auto missing = [](auto call) -> std::string {
        try {
            call();
        } catch (const ArgumentMissingError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(missing([] { Crypto::EncryptStringToBytes("", kKey, kIv); }), "plainText");
    EXPECT_EQ(missing([] { Crypto::EncryptStringToBytes("a", {}, kIv); }), "Key");
    EXPECT_EQ(missing([] { Crypto::EncryptStringToBytes("a", kKey, {}); }), "Key");
    EXPECT_EQ(missing([] { Crypto::EncryptToBytes("", kKey64, kIv64); }), "plainText");

    const Crypto::Bytes cipher = Crypto::EncryptStringToBytes("a", kKey, kIv);
    EXPECT_EQ(Crypto::DecryptFromBytes({}, kKey64, kIv64), std::nullopt);
    EXPECT_EQ(Crypto::DecryptStringFromBytes(cipher, {}, kIv), std::nullopt);
    EXPECT_EQ(Crypto::DecryptStringFromBytes(cipher, kKey, {}), std::nullopt);
    EXPECT_EQ(Crypto::DecryptAES("", kKey64, kIv64), std::nullopt);
}

TEST(Crypto, DamagedBytesAndBadKeysRaiseCryptoError) {
    const Crypto::Bytes good = Crypto::EncryptStringToBytes("{\"nodes\":[{\"car\":1}]}", kKey, kIv);
    // The 21 characters encrypt to 32 bytes. Cutting 16 leaves a whole block of text that does not
    // end in padding; cutting one leaves 31 bytes, which is no whole number of blocks.
    Crypto::Bytes truncated(good.begin(), good.end() - 16);
    Crypto::Bytes ragged(good.begin(), good.end() - 1);
    Crypto::Bytes otherKey = kKey;
    otherKey[0] ^= 0x55;
    EXPECT_THROW(Crypto::DecryptStringFromBytes(ragged, kKey, kIv), CryptoError);
    EXPECT_THROW(Crypto::DecryptStringFromBytes(truncated, kKey, kIv), CryptoError);
    EXPECT_THROW(Crypto::DecryptStringFromBytes(good, otherKey, kIv), CryptoError);
    // AES keys have 16, 24 or 32 bytes, so 20 is refused although the key is not empty.
    EXPECT_THROW(Crypto::EncryptStringToBytes("a", Crypto::Bytes(20, 1), kIv), CryptoError);
    // In turn: a length that is no multiple of four, a character outside the alphabet, padding in
    // the middle, and nothing but padding.
    for (const char* bad : {"abc", "ab$=", "a=bc", "===="})
        EXPECT_THROW(Crypto::FromBase64(bad), CryptoError) << bad;
}

TEST(Crypto, BuildKeyAndVectorAreAes256Sized) {
    // Base64 writes each started group of 3 bytes as 4 characters, so 32 bytes take 11 groups, or
    // 44 characters.
    EXPECT_EQ(Crypto::Password.size(), 44u);
    EXPECT_EQ(Crypto::FromBase64(Crypto::Password).size(), 32u);
    EXPECT_EQ(Crypto::FromBase64(Crypto::IV).size(), 16u);
}
