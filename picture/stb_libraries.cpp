// stb_libraries.cpp: the one translation unit that holds the stb code (built without our warnings: it is not
// ours to change).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_DXT_IMPLEMENTATION
#include "picture/stb_libraries.h"

#include <cstdlib>

#include "picture/picture_record.h"

namespace {

// The largest buffer the largest picture we convert can need: its pixels at four channels of 16 bits (a row's
// filter byte fits in what the doubling steps leave). A real PNG's compressed data is far smaller.
constexpr size_t kMaxStbBuffer = static_cast<size_t>(kMaxPicturePixels) * 4 * 2 * 2;

}  // namespace

void* StbImageMalloc(size_t nSize) {
    return nSize <= kMaxStbBuffer ? std::malloc(nSize) : nullptr;
}

void* StbImageRealloc(void* pOld, size_t nSize) {
    return nSize <= kMaxStbBuffer ? std::realloc(pOld, nSize) : nullptr;
}

void StbImageFree(void* p) {
    std::free(p);
}
