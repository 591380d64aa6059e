// command_table.cpp: the command words of the script language.
#include "script/command_table.h"

#include <cstring>

#include "common/text.h"

namespace {

bool IsWord(const char* pszWord, const char* pszKeyword) {
    return CompareNoCase(pszWord, pszKeyword) == 0;
}

bool HasPrefix(const char* pszToken, const char* pszPrefix) {
    return CompareNoCaseN(pszToken, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// A word naming one of the archive tools, alone or after a folder ('tools\Pictor.exe').
bool EndsWithTool(const char* pszWord, const char* pszTool) {
    // The lengths are compared before each pointer is moved back, so it cannot point in front of
    // the word. For 'tools\Pictor.exe' (16 characters, tool name 6) the second test starts at 16 -
    // 6 - 4 = 6, the 'P'. No separator is asked for before the name, so 'MyPictor' counts too.
    const size_t nWord = std::strlen(pszWord);
    const size_t nTool = std::strlen(pszTool);
    if (nWord >= nTool && CompareNoCase(pszWord + nWord - nTool, pszTool) == 0) return true;
    return nWord >= nTool + 4 && CompareNoCaseN(pszWord + nWord - nTool - 4, pszTool, nTool) == 0 &&
           CompareNoCase(pszWord + nWord - 4, ".exe") == 0;
}

}  // namespace

// The built-in words must match the whole first token, ignoring case; the tools match by their
// ending. What fits neither is a Program, so a misspelt command is started as one.
ScriptCommand ClassifyCommand(char** ppszTokens, int32_t nTokens) {
    if (!ppszTokens || nTokens <= 0) return ScriptCommand::Nothing;
    const char* pszCommand = ppszTokens[0];
    if (IsWord(pszCommand, "CLS") || IsWord(pszCommand, "ECHO.") || IsWord(pszCommand, "@ECHO") ||
        IsWord(pszCommand, "PAUSE"))
        return ScriptCommand::Ignored;
    if (IsWord(pszCommand, "REM")) return ScriptCommand::Remark;
    if (IsWord(pszCommand, "ECHO")) return ScriptCommand::Echo;
    if (IsWord(pszCommand, "COPY")) return ScriptCommand::Copy;
    if (IsWord(pszCommand, "RENAME") || IsWord(pszCommand, "REN") || IsWord(pszCommand, "MOVE"))
        return ScriptCommand::Move;
    if (IsWord(pszCommand, "DEL") || IsWord(pszCommand, "DELETE")) return ScriptCommand::Delete;
    if (IsWord(pszCommand, "MD") || IsWord(pszCommand, "MKDIR")) return ScriptCommand::MakeDir;
    if (IsWord(pszCommand, "CD") || IsWord(pszCommand, "CHDIR")) return ScriptCommand::ChangeDir;
    if (IsWord(pszCommand, "IF")) return ScriptCommand::If;
    if (EndsWithTool(pszCommand, "Pictor")) return ScriptCommand::Pictor;
    if (EndsWithTool(pszCommand, "Arcon")) return ScriptCommand::Arcon;
    return ScriptCommand::Program;
}

RemarkTag ClassifyRemark(const char* pszTag) {
    // The option and set tags carry a name after the quote, so only their beginning is compared;
    // [LINK] stands alone and must match whole.
    if (HasPrefix(pszTag, "[OPTION=\"")) return RemarkTag::OptionBlock;
    if (IsWord(pszTag, "[LINK]")) return RemarkTag::Link;
    if (HasPrefix(pszTag, "[SET=\"")) return RemarkTag::Set;
    return RemarkTag::Plain;
}

bool ReadIfExist(char** ppszTokens, int32_t nTokens, IfExistLine& line) {
    if (nTokens < 4) return false;
    int32_t nKeyword = 1;
    // NOT moves the keyword and the path one token on: the path is token 2 in 'IF EXIST a DEL b'
    // and token 3 in 'IF NOT EXIST a DEL b'. The field is set even when the result is false, so a
    // caller may use the line only after true.
    line.bNegate = IsWord(ppszTokens[1], "NOT");
    if (line.bNegate) nKeyword = 2;
    if (!IsWord(ppszTokens[nKeyword], "EXIST")) return false;
    line.nPath = nKeyword + 1;
    // 'IF NOT EXIST' with nothing after it names no path.
    return line.nPath < nTokens;
}
