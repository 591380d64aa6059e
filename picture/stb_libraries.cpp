// stb_libraries.cpp: the one translation unit that holds the stb code (built without our warnings: it is not
// ours to change).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_DXT_IMPLEMENTATION
#include "picture/stb_libraries.h"
