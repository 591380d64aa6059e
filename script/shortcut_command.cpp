// shortcut_command.cpp: REM [LINK] name target puts a shortcut to a program of the patch on the desktop.
// The command writes nothing to the log list, whatever happens.
#include "common/text.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "script/shortcut_paths.h"
#include "script/shortcut_sink.h"

void CScriptEngine::CmdLink(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 4) return;
    char szCurrentDir[kMaxPath];
    if (!PlatGetCurrentDir(szCurrentDir, sizeof(szCurrentDir))) return;
    char szTarget[kMaxPath];
    char szWorkDir[kMaxPath];
    if (!MakeShortcutPaths(szCurrentDir, ppszTokens[3], szTarget, szWorkDir)) return;

    IShortcutSink& sink = GetShortcutSink();
    // Without a desktop the link would land in the root of the current drive; it is not made at all.
    char szDesktop[kMaxPath];
    if (!sink.GetDesktopFolder(szDesktop, sizeof(szDesktop)) || !szDesktop[0]) return;
    char szLink[kMaxPath];
    if (!MakeShortcutFile(szDesktop, ppszTokens[2], szLink)) return;
    sink.CreateShortcut(szLink, szTarget, szWorkDir);
}
