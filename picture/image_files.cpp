// image_files.cpp: stb_image and stb_image_write over memory.
#include "picture/image_files.h"

#include <climits>
#include <cstring>

#include "picture/stb_libraries.h"

namespace {

// Connects in-memory picture files to stb. Reading asks stb for the size alone or for pixels,
// which are copied into a CPictureImage; writing has stb pass the PNG in pieces to AppendBytes,
// which adds them to the caller's vector.
void AppendBytes(void* pContext, void* pData, int nSize) {
    auto* pOut = static_cast<std::vector<uint8_t>*>(pContext);
    const auto* p = static_cast<const uint8_t*>(pData);
    pOut->insert(pOut->end(), p, p + nSize);
}

// stb takes lengths as int; a larger size would be cut by the cast.
bool FitsInt(size_t nSize) {
    return nSize <= static_cast<size_t>(INT_MAX);
}

}  // namespace

bool ReadImageFileSize(const uint8_t* pData, size_t nSize, int& nWidth, int& nHeight) {
    int nChannels = 0;
    return FitsInt(nSize) && stbi_info_from_memory(pData, static_cast<int>(nSize), &nWidth, &nHeight, &nChannels) == 1;
}

bool DecodeImageFile(const uint8_t* pData, size_t nSize, CPictureImage& image, std::string& why) {
    int w = 0, h = 0, nChannels = 0;
    // The 4 asks for RGBA whatever the file holds, so the copy below can rely on four bytes a
    // pixel.
    stbi_uc* pPixels =
        FitsInt(nSize) ? stbi_load_from_memory(pData, static_cast<int>(nSize), &w, &h, &nChannels, 4) : nullptr;
    if (!pPixels) {
        why = "not a PNG, BMP or TGA picture";
        if (const char* pszReason = stbi_failure_reason()) why = why + " (" + pszReason + ")";
        return false;
    }
    image.Resize(w, h);
    std::memcpy(image.m_rgba.data(), pPixels, image.m_rgba.size());
    stbi_image_free(pPixels);
    return true;
}

bool EncodePng(const CPictureImage& image, std::vector<uint8_t>& png) {
    png.clear();
    // The width limit keeps the row length, width * 4, within int.
    if (image.m_nWidth <= 0 || image.m_nHeight <= 0 || image.m_nWidth > INT_MAX / 4) return false;
    return stbi_write_png_to_func(AppendBytes, &png, image.m_nWidth, image.m_nHeight, 4, image.m_rgba.data(),
                                  image.m_nWidth * 4) != 0;
}
