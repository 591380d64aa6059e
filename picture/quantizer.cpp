// quantizer.cpp: median cut and nearest-colour mapping.
#include "picture/quantizer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <unordered_map>

namespace {

struct Distinct {
    PictureColour colour;
    uint32_t count;
};

// The pixels' distinct colours in ascending order, with their counts: an LSD radix sort, then a run count.
std::vector<Distinct> DistinctColours(const uint8_t* pRgba, size_t nPixels) {
    std::vector<PictureColour> keys(nPixels), scratch(nPixels);
    for (size_t i = 0; i < nPixels; ++i) std::memcpy(&keys[i], pRgba + 4 * i, 4);
    for (int nShift = 0; nShift < 32; nShift += 8) {
        std::array<size_t, 257> starts{};
        for (PictureColour c : keys) ++starts[((c >> nShift) & 0xFF) + 1];
        for (size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
        for (PictureColour c : keys) scratch[starts[(c >> nShift) & 0xFF]++] = c;
        keys.swap(scratch);
    }
    std::vector<Distinct> out;
    for (PictureColour c : keys) {
        if (out.empty() || out.back().colour != c)
            out.push_back({c, 1});
        else
            ++out.back().count;
    }
    return out;
}

struct Box {
    size_t begin, end;  // a range of the distinct colours
    int channel;        // the widest channel
    int range;          // its spread
};

Box Measure(const std::vector<Distinct>& colours, size_t nBegin, size_t nEnd) {
    int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
    for (size_t i = nBegin; i < nEnd; ++i)
        for (int c = 0; c < 4; ++c) {
            const int v = ColourChannel(colours[i].colour, c);
            lo[c] = std::min(lo[c], v);
            hi[c] = std::max(hi[c], v);
        }
    Box box{nBegin, nEnd, 0, -1};
    for (int c = 0; c < 4; ++c)
        if (hi[c] - lo[c] > box.range) box.range = hi[c] - lo[c], box.channel = c;
    return box;
}

// Orders the box's colours by its widest channel (a counting sort) and splits it where half its pixels lie on
// each side; both halves keep at least one colour.
std::pair<Box, Box> Split(std::vector<Distinct>& colours, const Box& box) {
    std::array<std::vector<Distinct>, 256> buckets;
    uint64_t nTotal = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        buckets[ColourChannel(colours[i].colour, box.channel)].push_back(colours[i]);
        nTotal += colours[i].count;
    }
    size_t nAt = box.begin;
    for (const auto& bucket : buckets)
        for (const Distinct& d : bucket) colours[nAt++] = d;
    uint64_t nBelow = 0;
    size_t nCut = box.begin;
    while (nCut < box.end - 1 && (nBelow + colours[nCut].count) * 2 <= nTotal) nBelow += colours[nCut++].count;
    nCut = std::max(nCut, box.begin + 1);
    return {Measure(colours, box.begin, nCut), Measure(colours, nCut, box.end)};
}

PictureColour Average(const std::vector<Distinct>& colours, const Box& box) {
    uint64_t sum[4] = {}, nCount = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 4; ++c)
            sum[c] += static_cast<uint64_t>(ColourChannel(colours[i].colour, c)) * colours[i].count;
        nCount += colours[i].count;
    }
    uint8_t v[4];
    for (int c = 0; c < 4; ++c) v[c] = static_cast<uint8_t>((sum[c] + nCount / 2) / nCount);
    return PackColour(v[0], v[1], v[2], v[3]);
}

// A palette colour's distance is summed channel by channel and given up as soon as it passes the best so far:
// most colours are far in their first channel already.
uint8_t Nearest(PictureColour colour, const std::vector<PictureColour>& palette) {
    int v[4];
    for (int c = 0; c < 4; ++c) v[c] = ColourChannel(colour, c);
    uint32_t nBest = 0;
    int nBestError = INT32_MAX;
    for (size_t i = 0; i < palette.size(); ++i) {
        int nError = 0;
        for (int c = 0; c < 4 && nError < nBestError; ++c) {
            const int d = v[c] - ColourChannel(palette[i], c);
            nError += d * d;
        }
        if (nError < nBestError) nBest = static_cast<uint32_t>(i), nBestError = nError;
    }
    return static_cast<uint8_t>(nBest);
}

}  // namespace

std::vector<PictureColour> ChoosePalette(const uint8_t* pRgba, size_t nPixels, size_t nColours) {
    std::vector<Distinct> colours = DistinctColours(pRgba, nPixels);
    std::vector<PictureColour> palette;
    if (colours.size() <= nColours) {
        for (const Distinct& d : colours) palette.push_back(d.colour);
        return palette;
    }
    std::vector<Box> boxes{Measure(colours, 0, colours.size())};
    while (boxes.size() < nColours) {
        // The box whose colours spread widest is split next.
        auto widest =
            std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.range < b.range; });
        if (widest->range <= 0) break;
        const Box box = *widest;
        boxes.erase(widest);
        const auto halves = Split(colours, box);
        boxes.push_back(halves.first);
        boxes.push_back(halves.second);
    }
    for (const Box& box : boxes) palette.push_back(Average(colours, box));
    return palette;
}

void MapToPalette(const uint8_t* pRgba, size_t nPixels, const std::vector<PictureColour>& palette, uint8_t* pIndices) {
    // Each distinct colour is looked up once: pictures repeat their colours.
    std::unordered_map<PictureColour, uint8_t> found;
    for (size_t i = 0; i < nPixels; ++i) {
        PictureColour c;
        std::memcpy(&c, pRgba + 4 * i, 4);
        auto it = found.find(c);
        if (it == found.end()) it = found.emplace(c, Nearest(c, palette)).first;
        pIndices[i] = it->second;
    }
}
