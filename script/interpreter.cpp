// interpreter.cpp: running a loaded script line by line, the command table, option blocks and IF EXIST.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "script/tokenizer.h"

namespace {

bool IsWord(const char* pszWord, const char* pszKeyword) { return CompareNoCase(pszWord, pszKeyword) == 0; }

bool HasPrefix(const char* pszToken, const char* pszPrefix) {
    return CompareNoCaseN(pszToken, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// A word naming one of the archive tools, alone or after a folder ('tools\Pictor.exe').
bool EndsWithTool(const char* pszWord, const char* pszTool) {
    const size_t nWord = std::strlen(pszWord);
    const size_t nTool = std::strlen(pszTool);
    if (nWord >= nTool && CompareNoCase(pszWord + nWord - nTool, pszTool) == 0) return true;
    return nWord >= nTool + 4 && CompareNoCaseN(pszWord + nWord - nTool - 4, pszTool, nTool) == 0 &&
           CompareNoCase(pszWord + nWord - 4, ".exe") == 0;
}

// The middle of a tag: its text without nPrefix characters in front and the closing '"]'.
void TagName(const char* pszTag, size_t nPrefix, char* pszName, size_t nNameSize, bool& bTooLong) {
    const size_t nLength = std::strlen(pszTag);
    const size_t nName = nLength >= nPrefix + 2 ? nLength - nPrefix - 2 : 0;
    bTooLong = nName > TAG_VALUE_MAX;
    const size_t nCopy = nName < nNameSize ? nName : nNameSize - 1;
    if (nCopy > 0) std::memcpy(pszName, pszTag + nPrefix, nCopy);
    pszName[nCopy] = '\0';
}

// A file counts only when it can be opened for reading; a folder never counts.
bool ScriptFileExists(const char* pszPath) {
    if (PlatIsDirectory(pszPath)) return false;
    FILE* pFile = PlatOpenFile(pszPath, "rb");
    if (!pFile) return false;
    std::fclose(pFile);
    return true;
}

const char* LangText(const char* pszText) { return pszText ? pszText : ""; }

}  // namespace

bool CScriptEngine::Run() {
    if (!m_pszText) return false;
    m_bEnabled = 1;
    m_bStop = 0;
    m_nErrorLines = 0;
    size_t nPos = 0;
    const char* pLine = nullptr;
    size_t nLineLength = 0;
    while (NextLine(m_pszText, m_nTextSize + 2, nPos, pLine, nLineLength)) {
        if (m_bStop) return false;
        char szLine[LINE_MAX] = {};
        if (nLineLength >= static_cast<size_t>(LINE_MAX)) {
            // Running a line cut short could delete or overwrite the wrong file, so it does not run at all.
            std::memcpy(szLine, pLine, LINE_MAX - 1);
            char szMessage[LINE_MAX];
            std::snprintf(szMessage, sizeof(szMessage), "%s %s", LangText(Lang().m_pszErrorLineTooLong), szLine);
            LogError(szMessage);
            continue;
        }
        std::memcpy(szLine, pLine, nLineLength);
        const int32_t nTokens = SplitLine(szLine);
        ExecuteLine(m_apszTokens, nTokens, szLine);
    }
    return !m_bStop;
}

void CScriptEngine::ExecuteLine(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    if (!ppszTokens || nTokens <= 0) return;
    const char* pszCommand = ppszTokens[0];
    if (IsWord(pszCommand, "CLS") || IsWord(pszCommand, "ECHO.") || IsWord(pszCommand, "@ECHO") ||
        IsWord(pszCommand, "PAUSE"))
        return;
    if (IsWord(pszCommand, "REM")) {
        if (nTokens < 2) return;
        const char* pszTag = ppszTokens[1];
        if (HasPrefix(pszTag, "[OPTION=\"")) {
            SwitchOptionBlock(pszTag);
        } else if (IsWord(pszTag, "[LINK]")) {
            if (m_bEnabled && nTokens >= 4) CmdLink(ppszTokens, nTokens);
        } else if (HasPrefix(pszTag, "[SET=\"")) {
            if (m_bEnabled) CmdSet(ppszTokens, nTokens);
        }
        return;
    }
    if (!m_bEnabled) return;
    if (IsWord(pszCommand, "ECHO")) {
        Log(pszLine + TextAfterToken(pszLine, 0));
    } else if (IsWord(pszCommand, "COPY")) {
        CmdCopy(ppszTokens, nTokens);
    } else if (IsWord(pszCommand, "RENAME") || IsWord(pszCommand, "REN") || IsWord(pszCommand, "MOVE")) {
        CmdMove(ppszTokens, nTokens);
    } else if (IsWord(pszCommand, "DEL") || IsWord(pszCommand, "DELETE")) {
        CmdDelete(ppszTokens, nTokens);
    } else if (IsWord(pszCommand, "MD") || IsWord(pszCommand, "MKDIR")) {
        CmdMakeDir(ppszTokens, nTokens);
    } else if (IsWord(pszCommand, "CD") || IsWord(pszCommand, "CHDIR")) {
        CmdChangeDir(ppszTokens, nTokens);
    } else if (IsWord(pszCommand, "IF")) {
        CmdIf(ppszTokens, nTokens, pszLine);
    } else if (EndsWithTool(pszCommand, "Pictor")) {
        CmdPictor(ppszTokens, nTokens);
    } else if (EndsWithTool(pszCommand, "Arcon")) {
        CmdArcon(ppszTokens, nTokens);
    } else {
        RunProgram(ppszTokens, nTokens, pszLine);
    }
}

void CScriptEngine::SwitchOptionBlock(const char* pszTag) {
    char szName[LINE_MAX];
    bool bTooLong = false;
    TagName(pszTag, 9, szName, sizeof(szName), bTooLong);
    const int32_t nItem = FindItem(szName);
    m_bEnabled = nItem >= 0 ? m_aItems[nItem].m_bChecked : 0;
    if (IsWord(szName, "GLOBAL")) m_bEnabled = 1;
}

void CScriptEngine::CmdSet(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 2) return;
    char szName[TAG_VALUE_MAX + 1];
    bool bTooLong = false;
    TagName(ppszTokens[1], 6, szName, sizeof(szName), bTooLong);
    // A name the item table cannot hold is a tag written wrongly; cutting it could switch another option.
    if (bTooLong) return;
    int32_t nItem = FindItem(szName);
    if (nItem < 0) {
        AddItem(szName, "", 0, nullptr, 0, nullptr);
        nItem = FindItem(szName);
        if (nItem < 0) return;
    }
    if (nTokens < 3) return;
    if (IsWord(ppszTokens[2], "[TRUE]")) m_aItems[nItem].m_bChecked = 1;
    else if (IsWord(ppszTokens[2], "[FALSE]")) m_aItems[nItem].m_bChecked = 0;
}

void CScriptEngine::CmdIf(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    if (nTokens < 4) return;
    int32_t nKeyword = 1;
    bool bNegate = false;
    if (IsWord(ppszTokens[1], "NOT")) {
        bNegate = true;
        nKeyword = 2;
    }
    if (!IsWord(ppszTokens[nKeyword], "EXIST")) return;
    const int32_t nPath = nKeyword + 1;
    if (ScriptFileExists(ppszTokens[nPath]) == bNegate) return;
    // The command is the rest of the line as written; splitting it replaces the tokens of this line.
    char szCommand[LINE_MAX] = {};
    SafeCopy(szCommand, sizeof(szCommand), pszLine + TextAfterToken(pszLine, nPath));
    const int32_t nCommandTokens = SplitLine(szCommand);
    ExecuteLine(m_apszTokens, nCommandTokens, szCommand);
}
