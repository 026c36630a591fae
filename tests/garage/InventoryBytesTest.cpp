/*
 * Pins the byte layout of a saved store inventory and the way its reader treats damaged input.
 * Content goes in through SetProduct and SetCurrency, out through SerializeToByteArray and back
 * through DeserializeFromByteArray. Some tests compare literal bytes, because a round trip alone
 * would still pass if writer and reader changed together and old saves became unreadable.
 */
#include <gtest/gtest.h>

#include "garage/BinaryCodec.h"
#include "garage/StoreInventorySerializer.h"

using namespace KvLib::Store;

namespace {

// Takes ints so that values above 0x7F can be listed without a cast; each one is cut down to a
// single byte.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

StringDictionary Stock(const char* value) {
    StringDictionary d;
    d.Set("Stock", value);
    return d;
}

}  // namespace

TEST(InventoryBytes, FiveHundredSilverAndNoProductsIsTheDocumentedLayout) {
    StoreInventorySerializer serializer;
    serializer.SetCurrency("coin1", Stock("500"));
    // Product count 0 and currency count 1 take four bytes each, low byte first. Then come length
    // 5 and the id, entry count 1, length 5 and the key, length 3 and the value: 9 + 5 + 5 + 5 + 1
    // + 3 = 28 bytes.
    const std::string expected = Bytes({0, 0, 0, 0, 1, 0, 0, 0, 5}) + "coin1" + Bytes({1, 0, 0, 0, 5}) + "Stock" +
                                 Bytes({3}) + "500";
    ASSERT_EQ(expected.size(), 28u);
    EXPECT_EQ(serializer.SerializeToByteArray(), expected);
}

TEST(InventoryBytes, RoundTripKeepsOrderAndValues) {
    StoreInventorySerializer out;
    StringDictionary car;
    car.Set("Stock", "1");
    car.Set("Equipped", "True");
    out.SetProduct("carGolf", car);
    out.SetProduct("carGolfPA2", Stock("0"));
    out.SetCurrency("coin1", Stock("1500"));
    out.SetCurrency("coin2", Stock("3"));
    const auto bytes = out.SerializeToByteArray();
    EXPECT_EQ(bytes, out.SerializeToByteArray()) << "same content, same bytes";

    StoreInventorySerializer in;
    ASSERT_TRUE(in.DeserializeFromByteArray(bytes));
    EXPECT_EQ(in.products(), out.products());
    EXPECT_EQ(in.currencies(), out.currencies());
}

TEST(InventoryBytes, EmptyInventoryIsEightZeroBytes) {
    StoreInventorySerializer serializer;
    // With nothing stored, just the two four-byte counts remain, both zero.
    EXPECT_EQ(serializer.SerializeToByteArray(), std::string(8, '\0'));
    EXPECT_TRUE(serializer.DeserializeFromByteArray(std::string(8, '\0')));
    EXPECT_TRUE(serializer.products().empty());
}

TEST(InventoryBytes, LongIdsGetATwoByteLengthPrefix) {
    BinaryWriter writer;
    writer.WriteString(std::string(200, 'x'));
    ASSERT_EQ(writer.Bytes().size(), 202u);
    EXPECT_EQ(static_cast<unsigned char>(writer.Bytes()[0]), 0xC8);  // 200 = 0x48 | continuation
    // The second byte holds 200 >> 7 = 1, so the reader gets 0x48 + 1 * 128 = 200.
    EXPECT_EQ(static_cast<unsigned char>(writer.Bytes()[1]), 0x01);
    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), std::string(200, 'x'));
}

TEST(InventoryBytes, DamagedOrHostileBytesChangeNothing) {
    StoreInventorySerializer good;
    good.SetProduct("carGolf", Stock("1"));
    good.SetCurrency("coin1", Stock("500"));
    const std::string valid = good.SerializeToByteArray();

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each row breaks one length or count. For example, 0x7F announces a string of 127 bytes where
    // one follows, and the varint row needs six bytes although a 32-bit length fits in five.
    const Case cases[] = {
        {"empty", ""},
        {"cut inside the product count", valid.substr(0, 3)},
        {"cut inside the currency section", valid.substr(0, valid.size() - 2)},
        {"negative product count", Bytes({0xFF, 0xFF, 0xFF, 0xFF}) + std::string(4, '\0')},
        {"huge product count", Bytes({0xFF, 0xFF, 0xFF, 0x7F}) + std::string(4, '\0')},
        {"string length past the end", Bytes({1, 0, 0, 0, 0x7F, 'a'})},
        {"over-long length varint", Bytes({1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
        {"negative entry count", Bytes({1, 0, 0, 0, 1, 'a', 0xFE, 0xFF, 0xFF, 0xFF}) + std::string(4, '\0')},
    };
    for (const auto& c : cases) {
        StoreInventorySerializer serializer;
        // Existing content makes a half-applied read visible: coin2 must still be the sole entry
        // after the failure.
        serializer.SetCurrency("coin2", Stock("7"));
        EXPECT_FALSE(serializer.DeserializeFromByteArray(c.bytes)) << c.what;
        EXPECT_TRUE(serializer.products().empty()) << c.what;
        ASSERT_EQ(serializer.currencies().size(), 1u) << c.what;
        EXPECT_EQ(serializer.currencies()[0].first, "coin2") << c.what;
    }
}

TEST(InventoryBytes, SliceOutsideTheBufferIsRefused) {
    StoreInventorySerializer serializer;
    const std::string zeros(8, '\0');
    // 4 + 8 = 12 runs past the eight bytes, and offset 9 starts beyond the end even with length 0.
    // The accepted call skips one leading byte and reads exactly the eight zeros.
    EXPECT_FALSE(serializer.DeserializeFromByteArray(zeros, 4, 8));
    EXPECT_FALSE(serializer.DeserializeFromByteArray(zeros, 9, 0));
    EXPECT_TRUE(serializer.DeserializeFromByteArray(Bytes({9}) + zeros, 1, 8));
}
