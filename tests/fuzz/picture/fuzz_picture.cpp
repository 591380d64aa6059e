// fuzz_picture.cpp: any bytes as an archive entry's picture record, with a shared palette beside it, and as a
// picture file. Each part sits in a buffer of exactly its size, so a read outside it is caught. A record that
// decodes must encode again to its own length and decode once more; nothing may crash.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "picture/image_files.h"
#include "picture/picture_codec.h"

namespace {

constexpr size_t kMaxInput = 64 * 1024;
// Picture files may claim any size; pictures larger than this are not decoded (the fuzzer's memory limit).
constexpr int64_t kMaxFilePixels = 1 << 16;

void Check(bool bCondition) {
    if (!bCondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > kMaxInput) return 0;
    // The first two bytes split the rest: the record, then (when anything is left) the shared palette.
    const size_t nRest = size - 2;
    const size_t nRecord = std::min<size_t>(nRest, static_cast<size_t>(data[0] | data[1] << 8));
    std::vector<uint8_t> record(data + 2, data + 2 + nRecord);
    std::vector<uint8_t> shared(data + 2 + nRecord, data + size);
    record.shrink_to_fit();
    shared.shrink_to_fit();
    PictureBytes bytes{record.data(), record.size(), shared.empty() ? nullptr : shared.data(), shared.size()};

    CPictureImage image;
    std::string why;
    if (DecodePicture(bytes, image, why)) {
        Check(image.m_nWidth > 0 && image.m_nHeight > 0);
        Check(image.m_rgba.size() == static_cast<size_t>(image.m_nWidth) * static_cast<size_t>(image.m_nHeight) * 4);
        std::vector<uint8_t> out;
        // A palette entry decodes to a swatch but is no picture to encode into.
        if (EncodePicture(bytes, image, out, why)) {
            Check(out.size() == record.size());
            CPictureImage again;
            bytes.m_pRecord = out.data();
            Check(DecodePicture(bytes, again, why));
            Check(again.m_nWidth == image.m_nWidth && again.m_nHeight == image.m_nHeight);
        }
    } else {
        Check(!why.empty());
    }

    std::vector<uint8_t> file(data, data + size);
    file.shrink_to_fit();
    int w = 0, h = 0;
    if (ReadImageFileSize(file.data(), file.size(), w, h) && static_cast<int64_t>(w) * h <= kMaxFilePixels) {
        CPictureImage picture;
        if (DecodeImageFile(file.data(), file.size(), picture, why)) {
            std::vector<uint8_t> png;
            Check(EncodePng(picture, png));
        }
    }
    return 0;
}
