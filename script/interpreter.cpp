// interpreter.cpp: running a loaded script line by line through the command table, option blocks and IF EXIST.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "script/command_table.h"
#include "script/script_engine.h"
#include "script/tokenizer.h"

namespace {

bool IsWord(const char* pszWord, const char* pszKeyword) { return CompareNoCase(pszWord, pszKeyword) == 0; }

// The middle of a tag: its text without nPrefix characters in front and the closing '"]'.
void TagName(const char* pszTag, size_t nPrefix, char* pszName, size_t nNameSize, bool& bTooLong) {
    const size_t nLength = std::strlen(pszTag);
    // For '[OPTION="Music"]' the length is 16 and the prefix 9, so the name has 16 - 9 - 2 = 5
    // characters. A tag shorter than prefix and closing together gives an empty name; without the
    // test the unsigned subtraction would wrap.
    const size_t nName = nLength >= nPrefix + 2 ? nLength - nPrefix - 2 : 0;
    // The flag is measured against what an item name may hold, not against the caller's buffer,
    // which may be larger.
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

// A null text must not reach the %s of snprintf.
const char* LangText(const char* pszText) { return pszText ? pszText : ""; }

}  // namespace

// The caller keeps nPos between calls, starting at 0, and pszLine must have room for LINE_MAX
// bytes, because all of them are written.
bool CScriptEngine::ReadLine(size_t& nPos, char* pszLine, bool& bTooLong) const {
    if (!m_pszText) return false;
    const char* pLine = nullptr;
    size_t nLineLength = 0;
    if (!NextLine(m_pszText, m_nTextSize + 2, nPos, pLine, nLineLength)) return false;
    // The copy below brings no terminator; the zeros supply it. For that reason a line of LINE_MAX
    // characters is already too long, and one of LINE_MAX - 1 just fits.
    std::memset(pszLine, 0, LINE_MAX);
    bTooLong = nLineLength >= static_cast<size_t>(LINE_MAX);
    std::memcpy(pszLine, pLine, bTooLong ? LINE_MAX - 1 : nLineLength);
    return true;
}

// Lines before the first option tag run, since the script starts enabled. The stop flag is looked
// at between lines, so a line that sets it still finishes; the final return covers a stop set by
// the last line.
bool CScriptEngine::Run() {
    if (!m_pszText) return false;
    m_bEnabled = 1;
    m_bStop = 0;
    m_nErrorLines = 0;
    size_t nPos = 0;
    char szLine[LINE_MAX];
    bool bTooLong = false;
    while (ReadLine(nPos, szLine, bTooLong)) {
        if (m_bStop) return false;
        if (bTooLong) {
            // Running a line cut short could delete or overwrite the wrong file, so it does not run at all.
            char szMessage[LINE_MAX];
            std::snprintf(szMessage, sizeof(szMessage), "%s %s", LangText(Lang().m_pszErrorLineTooLong), szLine);
            LogError(szMessage);
            continue;
        }
        const int32_t nTokens = SplitLine(szLine);
        // The line goes along with its tokens because ECHO and IF take their text from it as
        // written, not from the split words.
        ExecuteLine(m_apszTokens, nTokens, szLine);
    }
    return !m_bStop;
}

void CScriptEngine::ExecuteLine(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    const ScriptCommand command = ClassifyCommand(ppszTokens, nTokens);
    if (command == ScriptCommand::Nothing || command == ScriptCommand::Ignored) return;
    // Remarks come before the test of m_bEnabled: an option tag must be seen inside a switched-off
    // block, or nothing could switch the script on again. [LINK] and [SET] test the flag
    // themselves.
    if (command == ScriptCommand::Remark) {
        if (nTokens < 2) return;
        const char* pszTag = ppszTokens[1];
        switch (ClassifyRemark(pszTag)) {
        case RemarkTag::OptionBlock:
            SwitchOptionBlock(pszTag);
            break;
        case RemarkTag::Link:
            if (m_bEnabled && nTokens >= 4) CmdLink(ppszTokens, nTokens);
            break;
        case RemarkTag::Set:
            if (m_bEnabled) CmdSet(ppszTokens, nTokens);
            break;
        case RemarkTag::Plain:
            break;
        }
        return;
    }
    if (!m_bEnabled) return;
    switch (command) {
    case ScriptCommand::Echo:
        Log(pszLine + TextAfterToken(pszLine, 0));
        break;
    case ScriptCommand::Copy:
        CmdCopy(ppszTokens, nTokens);
        break;
    case ScriptCommand::Move:
        CmdMove(ppszTokens, nTokens);
        break;
    case ScriptCommand::Delete:
        CmdDelete(ppszTokens, nTokens);
        break;
    case ScriptCommand::MakeDir:
        CmdMakeDir(ppszTokens, nTokens);
        break;
    case ScriptCommand::ChangeDir:
        CmdChangeDir(ppszTokens, nTokens);
        break;
    case ScriptCommand::If:
        CmdIf(ppszTokens, nTokens, pszLine);
        break;
    case ScriptCommand::Pictor:
        CmdPictor(ppszTokens, nTokens);
        break;
    case ScriptCommand::Arcon:
        CmdArcon(ppszTokens, nTokens);
        break;
    default:
        RunProgram(ppszTokens, nTokens, pszLine);
        break;
    }
}

// Blocks do not nest: each tag replaces the state, which holds until the next one. A name with no
// item switches the lines off, and GLOBAL switches them on whatever an item of that name says. The
// buffer is as long as a line, so the name is not cut and the length flag is not needed.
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
    // A script may set an option that has no item yet. The second search gives the new item's
    // index and shows whether it was added at all.
    if (nItem < 0) {
        AddItem(szName, "", 0, nullptr, 0, nullptr);
        nItem = FindItem(szName);
        if (nItem < 0) return;
    }
    // Tested only now, so a tag without a value still creates its item. Any value but [TRUE] or
    // [FALSE] leaves the mark as it is. A changed mark takes effect at the next option tag of that
    // name, not in the block now running.
    if (nTokens < 3) return;
    if (IsWord(ppszTokens[2], "[TRUE]")) m_aItems[nItem].m_bChecked = 1;
    else if (IsWord(ppszTokens[2], "[FALSE]")) m_aItems[nItem].m_bChecked = 0;
}

void CScriptEngine::CmdIf(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    IfExistLine condition{};
    if (!ReadIfExist(ppszTokens, nTokens, condition)) return;
    // Leaves when the file is there under NOT, or is missing without it.
    if (ScriptFileExists(ppszTokens[condition.nPath]) == condition.bNegate) return;
    // The command is the rest of the line as written; splitting it replaces the tokens of this line.
    char szCommand[LINE_MAX] = {};
    // Each level has its own copy, so 'IF EXIST a IF EXIST b DEL c' works by recursion, every
    // level taking its condition off the front. The path index must be used before the split,
    // while the tokens are still this line's. With no command after the path the copy is empty and
    // nothing runs.
    SafeCopy(szCommand, sizeof(szCommand), pszLine + TextAfterToken(pszLine, condition.nPath));
    const int32_t nCommandTokens = SplitLine(szCommand);
    ExecuteLine(m_apszTokens, nCommandTokens, szCommand);
}
