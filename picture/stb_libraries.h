// stb_libraries.h: the parts of Debian's stb headers (libstb-dev) that the picture module uses: image reading
// (PNG, BMP, TGA) and PNG writing from and to memory only, so that every file goes through the platform's file
// functions, and the DXT block encoder. Their code is compiled once, in stb_libraries.cpp.
#pragma once
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_WRITE_NO_STDIO
// stb_dxt uses memcpy without including its header.
#include <cstring>

#include <stb_dxt.h>
#include <stb_image.h>
#include <stb_image_write.h>
