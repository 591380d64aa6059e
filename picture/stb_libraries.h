// stb_libraries.h: the parts of Debian's stb headers (libstb-dev) that the picture module uses: image reading
// (PNG, BMP, TGA) and PNG writing from and to memory only, so that every file goes through the platform's file
// functions, and the DXT block encoder. Their code is compiled once, in stb_libraries.cpp.
#pragma once
#include <cstddef>

#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_WRITE_NO_STDIO
// stb_image takes the sizes of its buffers from the file (a PNG chunk's length, the picture's size); through
// these a file that claims gigabytes it does not hold is refused instead of asking the system for them.
void* StbImageMalloc(size_t nSize);
void* StbImageRealloc(void* pOld, size_t nSize);
void StbImageFree(void* p);
#define STBI_MALLOC(nSize)        StbImageMalloc(nSize)
#define STBI_REALLOC(pOld, nSize) StbImageRealloc(pOld, nSize)
#define STBI_FREE(p)              StbImageFree(p)
// stb_dxt uses memcpy without including its header.
#include <cstring>

#include <stb_dxt.h>
#include <stb_image.h>
#include <stb_image_write.h>
