// console.h: console output.
#pragma once

// Puts standard output into binary mode, so "\n" is written as it stands (text mode on Windows would turn it
// into CR LF).
void PlatSetStdoutBinary();
