#include "platform/console.h"

// Standard output has no text mode on posix systems.
void PlatSetStdoutBinary() {}
