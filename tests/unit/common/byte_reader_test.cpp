/*
 * Checks reading and storing of integers in both byte orders, and that one overrun leaves the
 * reader failed, with zeros from then on.
 */
#include <gtest/gtest.h>

#include "common/byte_reader.h"

namespace {

TEST(ByteReader, NamedEndianReads) {
    // The same four bytes come twice, so 0x84 is the top byte in one order and the lowest in the
    // other; 4 + 4 + 1 uses up all nine.
    const uint8_t data[] = {0x01, 0x02, 0x03, 0x84, 0x01, 0x02, 0x03, 0x84, 0xFF};
    CByteReader r(data, sizeof(data));
    EXPECT_EQ(r.ReadLe32(), 0x84030201u);
    EXPECT_EQ(r.ReadBe32(), 0x01020384u);
    EXPECT_EQ(r.ReadByte(), 0xFF);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Left(), 0u);
}

TEST(ByteReader, OverrunIsStickyAndYieldsZero) {
    const uint8_t data[] = {1, 2, 3, 4, 5, 6};
    CByteReader r(data, sizeof(data));
    EXPECT_EQ(r.ReadLe32(), 0x04030201u);
    EXPECT_EQ(r.ReadLe32(), 0u);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.ReadByte(), 0);  // stays failed although one byte is left
    // Filled with nines, so the zeros below show that a failed read clears its target.
    uint8_t out[3] = {9, 9, 9};
    r.ReadBytes(out, 3);
    EXPECT_EQ(out[0] | out[1] | out[2], 0);

    CByteReader big(data, sizeof(data));
    big.Skip(static_cast<size_t>(-1));  // a huge count must not wrap the position
    EXPECT_FALSE(big.Ok());
}

TEST(ByteReader, StoresRoundTrip) {
    uint8_t b[4];
    StoreLe32(b, 0xA1B2C3D4u);
    EXPECT_EQ(b[0], 0xD4);
    EXPECT_EQ(LoadLe32(b), 0xA1B2C3D4u);
    StoreBe32(b, 0xA1B2C3D4u);
    EXPECT_EQ(b[0], 0xA1);
    EXPECT_EQ(LoadBe32(b), 0xA1B2C3D4u);
}

}  // namespace
