// pictor_run.h: the console FSH tool, one operation per run, with the command-line forms that patch scripts
// use: /l archive [ID], /e archive ID [file], /i archive ID [file], /c archive ID source-archive source-ID; and the
// picture forms: /v archive ID [file] (pictures as PNG), /p archive ID picture-file, /s archive sheet.png.
#pragma once

// argv as main receives it; everything is printed to standard output.
void RunPictor(int argc, const char* const* argv);
