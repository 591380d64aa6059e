// picture_codec_test.cpp: every covered record type round-trips a picture within its own loss, keeps its header
// and attached records, and makes its mipmaps from the new picture; records that lie are refused.
#include <gtest/gtest.h>

#include <cstring>

#include "picture/picture_codec.h"
#include "picture/picture_record.h"
#include "picture/pixel_codec.h"
#include "tests/fixtures/picture_writer.h"

namespace {

struct TypeCase {
    const char* name;
    RecordShape shape;
    int maxColourError;  // per channel over R, G, B; -1: judged by PSNR instead
    double minPsnr;
    int maxAlphaError;  // 255: alpha only as cut-out (opaque where the picture is, see below)
    bool alphaCutOut;   // alpha stored as one bit: below 128 transparent, else opaque
};

// The error bounds follow from the bits stored. Five-bit levels lie 255 / 31, about 8.2, apart, so
// the nearest one is at most 4 off; four-bit levels lie 17 apart, so at most 8. The 16-colour row
// allows 128 for alpha, because the half-transparent corner (128) may have to share a palette
// entry with opaque or fully transparent pixels.
const TypeCase kTypes[] = {
    {"32-bit", {0x7D, 16, 12}, 0, 99, 0, false},
    {"24-bit", {0x7F, 16, 12}, 0, 99, -1, false},
    {"16-bit 5:6:5", {0x78, 16, 12}, 4, 0, -1, false},
    {"16-bit 1:5:5:5", {0x7E, 16, 12}, 4, 0, 0, true},
    {"16-bit 4:4:4:4", {0x6D, 16, 12}, 8, 0, 8, false},
    {"DXT1", {0x60, 16, 12}, -1, 24, 0, true},
    {"DXT1 edges not on blocks", {0x60, 13, 7}, -1, 20, 0, true},
    {"DXT3", {0x61, 16, 12}, -1, 24, 8, false},
    {"8-bit, 24-bit palette", {0x7B, 16, 12, 0, 0x24}, -1, 30, -1, false},
    {"8-bit, DOS palette", {0x7B, 16, 12, 0, 0x22}, -1, 30, -1, false},
    {"8-bit, 32-bit palette", {0x7B, 16, 12, 0, 0x2A}, -1, 30, 0, false},
    {"8-bit, 16-bit palette", {0x7B, 16, 12, 0, 0x2D}, -1, 28, 0, true},
    {"8-bit, 5:6:5 palette", {0x7B, 16, 12, 0, 0x29}, -1, 28, -1, false},
    {"8-bit, 16 colours", {0x7B, 16, 12, 0, 0x2A, 16}, -1, 20, 128, false},
    {"32-bit with mipmaps and text", {0x7D, 16, 8, 3, 0, 256, true}, 0, 99, 0, false},
    {"DXT1 with mipmaps", {0x60, 32, 32, 2}, -1, 24, 0, true},
    {"8-bit with mipmaps and text", {0x7B, 16, 16, 2, 0x2A, 256, true}, -1, 30, 0, false},
};

// The expected alpha after the round trip.
uint8_t ExpectedAlpha(const TypeCase& c, uint8_t a) {
    // A negative bound marks a type that stores no alpha: its pixels come back opaque, whatever
    // the picture held.
    if (c.maxAlphaError < 0) return 255;
    if (c.alphaCutOut) return a >= 128 ? 255 : 0;
    return a;
}

// The level decoded straight from the record's bytes, for the mipmaps that DecodePicture does not show.
CPictureImage DecodeLevelOf(const std::vector<uint8_t>& record, const PictureRecord& layout, size_t level) {
    // m_nOffset counts from the start of the record, not from the end of its header. No palette is
    // passed on, so this suits types whose pixels hold their own colours.
    const PictureLevel& at = layout.m_levels[level];
    CPictureImage out;
    out.Resize(at.m_nWidth, at.m_nHeight);
    DecodeDirectPixels(layout.m_nCode, record.data() + at.m_nOffset, out.m_rgba.size() / 4, out.m_rgba.data());
    return out;
}

}  // namespace

TEST(PictureCodec, EveryTypeRoundTripsWithinItsLossAndKeepsItsRecord) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.name);
        size_t nPixelEnd = 0;
        const std::vector<uint8_t> record = BuildRecord(c.shape, &nPixelEnd);
        const CPictureImage image = FixtureImage(c.shape.width, c.shape.height);
        PictureBytes bytes{record.data(), record.size()};
        std::vector<uint8_t> out;
        std::string why;
        ASSERT_TRUE(EncodePicture(bytes, image, out, why)) << why;
        ASSERT_EQ(out.size(), record.size());
        // Header as it was; everything behind the pixels (palette header, text, padding) as it was.
        EXPECT_EQ(0, std::memcmp(out.data(), record.data(), 16));
        // With a palette the colours are rewritten along with the pixels, so the comparison starts
        // behind them. For the 16x12 picture with a 24-bit palette the pixels end at 16 + 192 =
        // 208 and the colours at 208 + 16 + 256 * 3 = 992.
        const size_t nKeptFrom =
            c.shape.paletteCode ? nPixelEnd + 16 + c.shape.paletteColours * FixturePaletteColourBytes(c.shape.paletteCode)
                               : nPixelEnd;
        EXPECT_TRUE(std::equal(out.begin() + static_cast<long>(nKeptFrom), out.end(),
                               record.begin() + static_cast<long>(nKeptFrom)));
        // The palette's 16-byte header lies in the stretch skipped above, so it is compared on its
        // own: its kind and its number of colours have to stay.
        if (c.shape.paletteCode) {
            EXPECT_EQ(0, std::memcmp(out.data() + nPixelEnd, record.data() + nPixelEnd, 16));
        }

        CPictureImage back;
        bytes = {out.data(), out.size()};
        ASSERT_TRUE(DecodePicture(bytes, back, why)) << why;
        ASSERT_EQ(back.m_nWidth, c.shape.width);
        ASSERT_EQ(back.m_nHeight, c.shape.height);
        // The channel bound covers transparent pixels too; the PSNR leaves them out, since a type
        // such as DXT1 need not keep the colour under a transparent pixel.
        if (c.maxColourError >= 0) {
            for (int ch = 0; ch < 3; ++ch) EXPECT_LE(MaxChannelError(image, back, ch), c.maxColourError) << ch;
        } else {
            EXPECT_GE(PsnrOpaque(image, back), c.minPsnr);
        }
        int nAlphaWorst = 0;
        for (size_t i = 3; i < image.m_rgba.size(); i += 4)
            nAlphaWorst = std::max(nAlphaWorst, std::abs(ExpectedAlpha(c, image.m_rgba[i]) - back.m_rgba[i]));
        // ExpectedAlpha already accounts for missing or one-bit alpha, so those types must match
        // it exactly.
        EXPECT_LE(nAlphaWorst, c.maxAlphaError < 0 || c.alphaCutOut ? 0 : c.maxAlphaError);
    }
}

TEST(PictureCodec, MipmapsAreMadeFromTheNewPicture) {
    // A 32-bit record loses nothing, so its mipmaps can be compared for equality. Three mipmaps
    // under 16x8 give levels of 8x4, 4x2 and 2x1.
    const RecordShape shape{0x7D, 16, 8, 3, 0, 256, true};
    const std::vector<uint8_t> record = BuildRecord(shape);
    const CPictureImage image = FixtureImage(16, 8);
    std::vector<uint8_t> out;
    std::string why;
    ASSERT_TRUE(EncodePicture({record.data(), record.size()}, image, out, why)) << why;
    PictureRecord layout;
    ASSERT_TRUE(ReadPictureRecord(out.data(), out.size(), layout, why)) << why;
    ASSERT_EQ(layout.m_levels.size(), 4u);
    CPictureImage expected = image;
    for (size_t level = 1; level < layout.m_levels.size(); ++level) {
        // Each level is halved from the one before it, not from the full picture; rounding at each
        // step can make the two ways differ.
        expected = HalvePicture(expected);
        const CPictureImage got = DecodeLevelOf(out, layout, level);
        EXPECT_EQ(got.m_nWidth, std::max(1, 16 >> level));
        EXPECT_EQ(got.m_nHeight, std::max(1, 8 >> level));
        EXPECT_EQ(got.m_rgba, expected.m_rgba) << level;
    }
}

TEST(PictureCodec, AnEightBitPictureOnTheSharedPaletteKeepsItAndUsesOnlyItsColours) {
    const std::vector<PictureColour> colours = {PackColour(0, 0, 0, 255), PackColour(255, 0, 0, 255),
                                                PackColour(0, 255, 0, 255), PackColour(0, 0, 255, 255)};
    const std::vector<uint8_t> shared = BuildPaletteRecord(0x24, colours);
    const std::vector<uint8_t> record = BuildRecord({0x7B, 4, 2});
    CPictureImage image;
    image.Resize(4, 2);
    // Three of these are exact palette colours, the other five lie near one: (250, 5, 0) has to go
    // to entry 1, (255, 0, 0).
    const uint8_t pixels[8][4] = {{250, 5, 0, 255}, {0, 240, 10, 255}, {3, 3, 3, 255},   {0, 0, 200, 255},
                                  {255, 0, 0, 255}, {0, 0, 0, 255},    {0, 255, 0, 255}, {20, 20, 255, 255}};
    std::memcpy(image.m_rgba.data(), pixels, sizeof(pixels));
    PictureBytes bytes{record.data(), record.size(), shared.data(), shared.size()};
    std::vector<uint8_t> out;
    std::string why;
    ASSERT_TRUE(EncodePicture(bytes, image, out, why)) << why;
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 16, out.begin() + 24), (std::vector<uint8_t>{1, 2, 0, 3, 1, 0, 2, 3}));
    CPictureImage back;
    // PictureBytes points at the record and does not own it. The pointer alone is swapped, as the
    // new record keeps the old size and the shared palette stays.
    bytes.m_pRecord = out.data();
    ASSERT_TRUE(DecodePicture(bytes, back, why)) << why;
    EXPECT_EQ(back.Pixel(0, 0)[0], 255);
}

TEST(PictureCodec, RecordsThatAreNoCoveredPictureOrLieAreRefused) {
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
        const char* why;
    };
    std::vector<uint8_t> unknown = BuildRecord({0x7D, 4, 4});
    unknown[0] = 0x12;
    std::vector<uint8_t> compressed = BuildRecord({0x7D, 4, 4});
    compressed[0] = 0xFD;
    std::vector<uint8_t> tooWide = BuildRecord({0x7D, 4, 4});
    // Five columns need 16 + 5 * 4 * 4 = 96 bytes, and the record has 80.
    FixturePut16(tooWide, 4, 5);
    std::vector<uint8_t> attachedPast = BuildRecord({0x7B, 4, 4, 0, 0x24});
    // The distance at byte 1 counts from the start of the record, so this one lands 4 bytes behind
    // the end.
    FixturePut24(attachedPast, 1, static_cast<uint32_t>(attachedPast.size()) + 4);
    std::vector<uint8_t> manyColours = BuildRecord({0x7B, 4, 4, 0, 0x24, 16});
    // The palette starts at 32, behind 16 bytes of header and 16 of pixels, and its colour count
    // stands at 4. 300 colours of 3 bytes need 900, and there is room for 48.
    FixturePut16(manyColours, 32 + 4, 300);
    std::vector<uint8_t> mipmapsPast = BuildRecord({0x7D, 8, 8});
    // The top four bits hold the number of mipmaps: three are claimed, while the 272 bytes (16 + 8
    // * 8 * 4) end with level 0.
    FixturePut16(mipmapsPast, 14, 3u << 12);
    std::vector<uint8_t> huge = BuildRecord({0x60, 4, 4});
    // The claim would need 12,500,000 bytes of DXT1 blocks and the record has 24, yet the reason
    // expected is the size limit, so that check has to come before the one for room.
    FixturePut16(huge, 4, 5000);
    FixturePut16(huge, 6, 5000);
    std::vector<uint8_t> noPixels = BuildRecord({0x7D, 4, 4});
    FixturePut16(noPixels, 6, 0);
    const Case cases[] = {
        {"unknown type", unknown, "picture type 0x12 is not supported"},
        {"compressed", compressed, "compressed picture, not supported"},
        {"wider than its record", tooWide, "picture claims more bytes than its record holds (80)"},
        {"attached record past the end", attachedPast, "attached record lies outside the picture's room"},
        {"palette of more colours than it holds", manyColours, "palette claims more colours than its record holds"},
        {"mipmaps past the end", mipmapsPast, "picture claims more bytes than its record holds (272)"},
        {"no pixels", noPixels, "picture has no pixels"},
        {"more pixels than a 32-bit program holds as RGBA", huge, "picture too large to convert (5000x5000)"},
        {"8-bit without a palette", BuildRecord({0x7B, 4, 4}),
         "8-bit picture without a palette (none attached, no shared !pal)"},
        {"cut short", std::vector<uint8_t>(10, 0x7D), "picture record is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPictureImage image;
        std::string why;
        EXPECT_FALSE(DecodePicture({c.record.data(), c.record.size()}, image, why));
        EXPECT_EQ(why, c.why);
        std::vector<uint8_t> out;
        // Emptied so that the reason left by DecodePicture cannot satisfy the check below.
        why.clear();
        // The wording of the reason is left open here: some of the records claim a size other than
        // 4x4 and may be refused for that first.
        EXPECT_FALSE(EncodePicture({c.record.data(), c.record.size()}, FixtureImage(4, 4), out, why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(PictureCodec, ARecordCutAnywhereIsRefusedUntilItIsWhole) {
    const std::vector<uint8_t> record = BuildRecord({0x7B, 8, 8, 1, 0x2A, 256, true});
    size_t nPixelEnd = 0;
    // Built a second time just to learn where the pixels end: 16 + 64 + 16 = 96. The text record
    // then starts at 96 + 16 + 1024 = 1136, so nWhole is 1140 of the 1160 bytes.
    BuildRecord({0x7B, 8, 8, 1, 0x2A, 256, true}, &nPixelEnd);
    // The last attached record needs only its kind and distance: it reaches to the end, whatever that is.
    const size_t nWhole = nPixelEnd + 16 + 256 * 4 + 4;
    for (size_t n = 0; n < record.size(); ++n) {
        // Copied into a vector of its own length, so that a read past n leaves the buffer and a
        // memory checker can see it; the full record with a smaller size would hide it.
        const std::vector<uint8_t> cut(record.begin(), record.begin() + static_cast<long>(n));
        CPictureImage image;
        std::string why;
        EXPECT_EQ(DecodePicture({cut.data(), cut.size()}, image, why), n >= nWhole) << n << " " << why;
    }
}

TEST(PictureCodec, APaletteEntryShowsAsItsColours) {
    const std::vector<uint8_t> pal = BuildPaletteRecord(0x22, {PackColour(252, 0, 0, 255), PackColour(0, 0, 252, 255)});
    CPictureImage image;
    std::string why;
    ASSERT_TRUE(DecodePicture({pal.data(), pal.size()}, image, why)) << why;
    EXPECT_EQ(image.m_nWidth, 16);
    EXPECT_EQ(image.m_nHeight, 1);
    // Six bits widened: 63 shows as 255.
    EXPECT_EQ(std::vector<uint8_t>(image.m_rgba.begin(), image.m_rgba.begin() + 8),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}
