#include "platform/console.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void PlatSetStdoutBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}
