// arcon_run.h: the console BIG tool, one operation per run, with the command-line forms that patch scripts
// use: /l archive [pattern], /e archive pattern..., /i archive file..., /is archive file name...
#pragma once

enum class ArconExit { Ok = 0, Failed = 1, Usage = 2 };

// argv as main receives it; everything is printed to standard output.
ArconExit RunArcon(int argc, const char* const* argv);
