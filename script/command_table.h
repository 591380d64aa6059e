// command_table.h: which command a script line names, and how an IF EXIST line reads. The interpreter runs
// what these say; the patch check walks the same table, so both agree on what a line would do.
#pragma once
#include <cstdint>

enum class ScriptCommand {
    Nothing,  // no tokens
    Ignored,  // CLS, ECHO., @ECHO, PAUSE: ignored even in an inactive block
    Remark,   // REM: option blocks, [SET="..."], [LINK]
    Echo,
    Copy,
    Move,       // MOVE, REN, RENAME
    Delete,     // DEL, DELETE
    MakeDir,    // MD, MKDIR
    ChangeDir,  // CD, CHDIR
    If,
    Pictor,   // a word ending in Pictor or Pictor.exe
    Arcon,    // a word ending in Arcon or Arcon.exe
    Program,  // anything else: started through the shell
};

// The command of a line by its first token; Nothing for no tokens.
ScriptCommand ClassifyCommand(char** ppszTokens, int32_t nTokens);

enum class RemarkTag { OptionBlock, Link, Set, Plain };
// What a REM line's token 1 asks for; Plain for a remark (also [MENU] and [TITLE], read at load).
RemarkTag ClassifyRemark(const char* pszTag);

struct IfExistLine {
    bool bNegate;   // IF NOT EXIST
    int32_t nPath;  // token of the path; the command is the line's text after it (TextAfterToken)
};
// An 'IF [NOT] EXIST path command' line; false for any other condition or fewer than four tokens.
bool ReadIfExist(char** ppszTokens, int32_t nTokens, IfExistLine& line);
