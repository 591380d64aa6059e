// console.h: console output.
#pragma once

// Puts standard output into binary mode, so "\n" is written as it stands (text mode on Windows would turn it
// into CR LF).
void PlatSetStdoutBinary();

// Writes one line of text in the program's 8-bit code page (Windows 1252) to standard output, followed by a line
// end, so that its letters read right: on Windows a console gets them as wide characters (its code page is left
// alone) and a file the bytes, on posix the text is written as UTF-8.
void PlatPrintTextLine(const char* pszText);
