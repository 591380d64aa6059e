// check_run.h: the command line of kickora-check: "kickora-check PROGRAM_FOLDER [--game GAME_FOLDER]".
#pragma once
#include "common/log_list.h"

enum class CheckExit { Clean = 0, Findings = 1, BadArguments = 2 };

// Checks the program folder's patches and sends the report to the log list; on bad arguments the usage or the
// reason goes there instead.
CheckExit RunCheck(int argc, const char* const* argv, ILogList& output);
