// quantizer_test.cpp: the colour reduction keeps few colours exactly and many within a bounded error.
#include <gtest/gtest.h>

#include <set>

#include "picture/quantizer.h"
#include "tests/fixtures/picture_writer.h"

namespace {

// Shows the picture as the palette renders it, to be measured against the original. The indices
// are bytes, so a palette passed in may hold at most 256 colours.
CPictureImage Mapped(const CPictureImage& image, const std::vector<PictureColour>& palette) {
    std::vector<uint8_t> indices(image.m_rgba.size() / 4);
    MapToPalette(image.m_rgba.data(), indices.size(), palette, indices.data());
    CPictureImage out;
    out.Resize(image.m_nWidth, image.m_nHeight);
    for (size_t i = 0; i < indices.size(); ++i)
        for (int c = 0; c < 4; ++c) out.m_rgba[4 * i + c] = ColourChannel(palette[indices[i]], c);
    return out;
}

}  // namespace

TEST(Quantizer, FewColoursAreKeptExactly) {
    CPictureImage image;
    image.Resize(64, 64);
    for (size_t i = 0; i < image.m_rgba.size() / 4; ++i) {
        // 37 and 200 share no factor, so v takes each value from 0 to 199 and the 4096 pixels hold
        // 200 colours.
        const uint8_t v = static_cast<uint8_t>((i * 37) % 200);
        image.m_rgba[4 * i] = v, image.m_rgba[4 * i + 1] = static_cast<uint8_t>(255 - v), image.m_rgba[4 * i + 3] = 255;
    }
    const std::vector<PictureColour> palette = ChoosePalette(image.m_rgba.data(), image.m_rgba.size() / 4, 256);
    // The limit passed in is 256: the palette is not filled up when there are fewer colours.
    EXPECT_EQ(palette.size(), 200u);
    EXPECT_EQ(Mapped(image, palette).m_rgba, image.m_rgba);
}

TEST(Quantizer, ManyColoursStayWithinItsErrorBound) {
    // 512 x 512 gradients: nearly every pixel its own colour. Median cut to 256 colours keeps a PSNR above 30 dB,
    // to 16 above 17 dB.
    const CPictureImage image = FixtureImage(512, 512);
    for (const auto& [nColours, dMin] : {std::pair<size_t, double>{256, 30.0}, {16, 17.0}}) {
        const std::vector<PictureColour> palette =
            ChoosePalette(image.m_rgba.data(), image.m_rgba.size() / 4, nColours);
        EXPECT_EQ(palette.size(), nColours);
        // A repeated entry would waste a slot while there are colours still to be served.
        EXPECT_EQ(std::set<PictureColour>(palette.begin(), palette.end()).size(), nColours);
        // The transparent band competes for palette entries too, but PsnrOpaque leaves it out of
        // the measure.
        const double dPsnr = PsnrOpaque(image, Mapped(image, palette));
        EXPECT_GE(dPsnr, dMin) << nColours;
        RecordProperty("psnr_" + std::to_string(nColours), std::to_string(dPsnr));
    }
}
