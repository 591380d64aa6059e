// command_line.h: a parameter text split into words as the Windows C runtime splits a command line, so a
// program started by a script gets the same arguments on both systems.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> SplitCommandLine(const char* pszParams);
