// script_check.cpp: the lines of one script, checked as the interpreter would run them.
#include "script/script_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "common/path.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "platform/process.h"
#include "script/check_path.h"
#include "script/check_picture.h"
#include "script/command_table.h"
#include "script/tokenizer.h"

namespace {

// The whole word must match, case ignored: "/E" passes for "/e", but "/is" does not pass for "/i".
bool IsSwitch(const char* pszWord, const char* pszSwitch) {
    return CompareNoCase(pszWord, pszSwitch) == 0;
}

// Works on a copy, so the caller's text keeps its case. Changed stores names this way, so that two
// lines naming one picture or entry in different case give equal records.
std::string Folded(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) c = FoldAscii(c);
    return folded;
}

// OpenArchive rules out Ok and Unknown before it calls this. Either of them would fall into the
// default and be reported as a missing archive.
FindingKind ArchiveFinding(ArchiveState state) {
    switch (state) {
    case ArchiveState::Compressed:
        return FindingKind::ArchiveCompressed;
    case ArchiveState::OtherKind:
        return FindingKind::ArchiveOtherKind;
    case ArchiveState::Invalid:
        return FindingKind::ArchiveInvalid;
    default:
        return FindingKind::ArchiveMissing;
    }
}

// The picture IDs as the archive compares them: the first four characters, case ignored.
bool SameId(const std::string& a, const char* pszB) {
    return CompareNoCaseN(a.c_str(), pszB, 4) == 0;
}

}  // namespace

// Engine and model are held by reference and must outlive the check. The folder is copied, because
// CD lines move it; only this constructor puts it back to the patch folder, so a script that has
// to start there needs a new object.
CScriptCheck::CScriptCheck(CScriptEngine& engine, CFileModel& model, const std::string& patchFolder)
    : m_engine(engine), m_model(model), m_currentDir(patchFolder) {}

// Relative names depend on the CD lines before them: the same word can mean another file further
// down the script.
std::string CScriptCheck::Resolve(const char* pszPath) const {
    return ResolvePath(m_currentDir, pszPath);
}

// Takes script, line number, text and condition from the members, so they must describe the
// current line before this is called. It needs m_pResult, which is set only while Check runs.
// bConditionTrue means something only when the condition is not empty, as Check clears the text
// for each line but not the flag.
void CScriptCheck::Find(FindingKind kind, const std::string& detail) {
    CFinding finding{kind, m_script, m_nLine, m_line, detail, m_condition, m_bConditionTrue};
    m_pResult->findings.push_back(finding);
}

// Records a write for the later comparison of install and cleanup. copyOf is filled only when the
// caller passes the content and nothing was added to it: a plain copy of a real archive names that
// archive, while a copy made after an import into it leaves copyOf empty.
void CScriptCheck::Changed(FindingKind kindIfStays, const std::string& path, const char* pszWritten,
                           const std::string& name, const CFileContent* pContent) {
    // The values go in by position, and most of the fields are strings, so a swapped pair would
    // still compile. Keep the order of CChange.
    CChange change{kindIfStays, path, Folded(name), pszWritten, m_script, m_nLine, m_line, std::string()};
    if (pContent && pContent->added.empty()) change.copyOf = pContent->realPath;
    m_pResult->changes.push_back(change);
}

// Loads the script, then takes it line by line through CheckLine. Each line acts on the model as
// if it had run, so a later line sees the files that earlier ones made or removed. False comes
// back before result is touched.
bool CScriptCheck::Check(const char* pszScript, CScriptCheckResult& result) {
    const std::string path = ResolvePath(m_currentDir, pszScript);
    if (!m_engine.Load(path.c_str())) return false;
    m_pResult = &result;
    m_script = pszScript;
    // As at the start of every run: the whole script runs until an option block says otherwise.
    m_engine.m_bEnabled = 1;
    size_t nPos = 0;
    char szLine[LINE_MAX];
    bool bTooLong = false;
    // The count is raised in the loop header, so a line skipped by continue is still counted and
    // findings keep the right number.
    for (m_nLine = 1; m_engine.ReadLine(nPos, szLine, bTooLong); ++m_nLine) {
        // Copied before the line is split, so that findings quote the line as it was read.
        m_line = szLine;
        // An IF line sets the condition for its own command only; without this it would stick to
        // the findings of the lines below.
        m_condition.clear();
        if (bTooLong) {
            Find(FindingKind::LineTooLong, std::string());
            continue;
        }
        const int32_t nTokens = m_engine.SplitLine(szLine);
        CheckLine(m_engine.m_apszTokens, nTokens, szLine);
    }
    // The result belongs to the caller, so the pointer to it is dropped together with the loaded
    // text.
    m_engine.Unload();
    m_pResult = nullptr;
    return true;
}

// Called for each line of the script, and again by CheckIf for the command behind a condition that
// holds.
void CScriptCheck::CheckLine(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    const ScriptCommand command = ClassifyCommand(ppszTokens, nTokens);
    if (command == ScriptCommand::Remark) {
        // Option blocks and [SET] switch as they would at a switch; a [LINK] writes only to the desktop.
        if (nTokens < 2) return;
        const RemarkTag tag = ClassifyRemark(ppszTokens[1]);
        if (tag == RemarkTag::OptionBlock) m_engine.SwitchOptionBlock(ppszTokens[1]);
        if (tag == RemarkTag::Set && m_engine.m_bEnabled) m_engine.CmdSet(ppszTokens, nTokens);
        return;
    }
    // This test comes after the remarks on purpose: a part that is switched off must still see the
    // option block tag that switches the script on again.
    if (!m_engine.m_bEnabled) return;
    switch (command) {
    case ScriptCommand::Copy:
        CheckCopy(ppszTokens, nTokens);
        break;
    case ScriptCommand::Move:
        CheckMove(ppszTokens, nTokens);
        break;
    case ScriptCommand::Delete:
        CheckDelete(ppszTokens, nTokens);
        break;
    case ScriptCommand::MakeDir:
        // The parent has to exist already. If it does not, no folder is added and nothing is
        // reported here; a later COPY or MOVE into that folder gives FolderMissing instead.
        if (nTokens >= 2 && m_model.IsFolder(ParentOf(Resolve(ppszTokens[1]))))
            m_model.MakeFolder(Resolve(ppszTokens[1]));
        break;
    case ScriptCommand::ChangeDir:
        if (nTokens < 2) break;
        // A CD that fails leaves the folder as it was, and the lines after it run there.
        if (m_model.IsFolder(Resolve(ppszTokens[1])))
            m_currentDir = Resolve(ppszTokens[1]);
        else
            Find(FindingKind::NoSuchFolder, ppszTokens[1]);
        break;
    case ScriptCommand::If:
        CheckIf(ppszTokens, nTokens, pszLine);
        break;
    case ScriptCommand::Pictor:
        CheckPictor(ppszTokens, nTokens);
        break;
    case ScriptCommand::Arcon:
        CheckArcon(ppszTokens, nTokens);
        break;
    case ScriptCommand::Program:
        // Only the program word is looked up, from the current folder. What the program would do
        // to the files is not carried into the model.
        if (!PlatCanStart(ppszTokens[0], m_currentDir.c_str())) Find(FindingKind::ProgramMissing, ppszTokens[0]);
        break;
    default:
        break;  // nothing, ignored lines, ECHO
    }
}

// False means that the caller must not record a write, which is not always an error: a device
// gives false without a finding.
bool CScriptCheck::CheckDestination(const char* pszDestination) {
    // A device (NUL, a printer) is written directly and needs no folder.
    if (IsDeviceName(pszDestination)) return false;
    const std::string destination = Resolve(pszDestination);
    if (m_model.IsFolder(destination)) {
        Find(FindingKind::DestinationIsFolder, pszDestination);
        return false;
    }
    if (!m_model.IsFolder(ParentOf(destination))) {
        Find(FindingKind::FolderMissing, pszDestination);
        return false;
    }
    return true;
}

// Words that begin with '/' are switches, and the last word is the destination. In "COPY /B a +b
// c" the sources are a and b, the '+' being dropped from the name.
void CScriptCheck::CheckCopy(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 3) return;
    const char* pszDestination = ppszTokens[nTokens - 1];
    int nSources = 0;
    int nFound = 0;
    CFileContent content;
    for (int32_t i = 1; i < nTokens - 1; ++i) {
        if (ppszTokens[i][0] == '/') continue;
        ++nSources;
        const char* pszName = ppszTokens[i][0] == '+' ? ppszTokens[i] + 1 : ppszTokens[i];
        const std::string source = Resolve(pszName);
        if (!m_model.IsFile(source)) {
            Find(FindingKind::SourceMissing, pszName);
            continue;
        }
        // Only the first source found lends its content; the count decides below whether that
        // content can stand for the destination.
        if (nFound++ == 0) content = m_model.ContentOf(source);
    }
    // Only switches before the destination: the line copies nothing at all.
    if (nSources == 0) Find(FindingKind::NoForm, std::string());
    // One source found is enough to go on: with a present and b missing, the line gives
    // SourceMissing for b and still counts as writing the destination.
    if (nFound == 0 || !CheckDestination(pszDestination)) return;
    // Files joined into one hold what the check cannot know.
    if (nFound > 1) content = CFileContent{};
    const std::string destination = Resolve(pszDestination);
    m_model.SetFile(destination, content);
    Changed(FindingKind::FileStays, destination, pszDestination, std::string(), &content);
}

void CScriptCheck::CheckMove(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 3) return;
    const char* pszSource = ppszTokens[1][0] == '/' ? ppszTokens[2] : ppszTokens[1];
    const char* pszDestination = ppszTokens[nTokens - 1];
    const std::string source = Resolve(pszSource);
    if (!m_model.IsFile(source)) {
        Find(FindingKind::SourceMissing, pszSource);
        return;
    }
    if (!CheckDestination(pszDestination)) return;
    const std::string destination = Resolve(pszDestination);
    // Has to be read before Remove, which takes the source out of the model.
    const CFileContent content = m_model.ContentOf(source);
    m_model.Remove(source);
    m_model.SetFile(destination, content);
    // A move changes two files, so both are recorded. Only the destination gets the content, as
    // the source holds nothing afterwards.
    Changed(FindingKind::FileStays, source, pszSource, std::string());
    Changed(FindingKind::FileStays, destination, pszDestination, std::string(), &content);
}

// Each name is removed from the model as it is met, so a file named twice on one line gives
// NothingToDelete the second time.
void CScriptCheck::CheckDelete(char** ppszTokens, int32_t nTokens) {
    for (int32_t i = 1; i < nTokens; ++i) {
        if (ppszTokens[i][0] == '/') continue;
        const std::string path = Resolve(ppszTokens[i]);
        if (!m_model.IsFile(path)) {
            Find(FindingKind::NothingToDelete, ppszTokens[i]);
            continue;
        }
        m_model.Remove(path);
        Changed(FindingKind::FileStays, path, ppszTokens[i], std::string());
    }
}

void CScriptCheck::CheckIf(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    IfExistLine condition{};
    if (!ReadIfExist(ppszTokens, nTokens, condition)) return;
    const std::string path = ppszTokens[condition.nPath];
    const bool bExists = m_model.IsFile(Resolve(path.c_str()));
    // The command is skipped when the test fails: IF EXIST with no file (false == false), or IF
    // NOT EXIST with the file there (true == true).
    if (bExists == condition.bNegate) return;
    // The command is checked as the branch that runs now; its findings say which way the test went.
    m_condition = (condition.bNegate ? "IF NOT EXIST " : "IF EXIST ") + path;
    // With one IF inside another, the inner call overwrites both members, so findings name the
    // innermost test.
    m_bConditionTrue = bExists;
    char szCommand[LINE_MAX] = {};
    SafeCopy(szCommand, sizeof(szCommand), pszLine + TextAfterToken(pszLine, condition.nPath));
    // This refills the engine's token array, which ppszTokens points to as well. The words of the
    // IF line are gone from here on, so anything needed from them must be copied earlier.
    const int32_t nCommandTokens = m_engine.SplitLine(szCommand);
    CheckLine(m_engine.m_apszTokens, nCommandTokens, szCommand);
}

// look is filled even when the result is false, so callers must go by the result and not by look.
bool CScriptCheck::OpenArchive(const char* pszArchive, ArchiveKind kind, CArchiveLook& look) {
    look = m_model.Archive(Resolve(pszArchive), kind);
    if (look.state == ArchiveState::Ok) return true;
    if (look.state != ArchiveState::Unknown) Find(ArchiveFinding(look.state), pszArchive);
    return false;
}

void CScriptCheck::CheckPictor(char** ppszTokens, int32_t nTokens) {
    if (nTokens < 3) {
        Find(FindingKind::NoForm, std::string());
        return;
    }
    const char* pszSwitch = ppszTokens[1];
    CArchiveLook look;
    // The older copy order: sourceID source destID destination. A destination that cannot be opened makes the
    // line fall through to the switches, where no form takes it.
    if (std::strlen(pszSwitch) == 4 && nTokens == 5) {
        // The words stand as source ID, source, destination ID, destination, and CheckPictureCopy
        // takes them the other way round.
        if (OpenArchive(ppszTokens[4], ArchiveKind::Fsh, look))
            CheckPictureCopy(ppszTokens[4], ppszTokens[3], ppszTokens[2], ppszTokens[1]);
        return;
    }
    if (IsSwitch(pszSwitch, "/e") && nTokens >= 4) {
        if (!OpenArchive(ppszTokens[2], ArchiveKind::Fsh, look)) return;
        const char* pszIds = ppszTokens[3];
        const char* pszFileName = nTokens >= 5 ? ppszTokens[4] : pszIds;
        // With "hood" as the ID and "out_hood.bmp" as the name, the parts are "out_", the
        // picture's own ID and ".bmp". The search minds case; when the ID is not found in the
        // name, every matching picture goes to the one file name.
        const char* pszAt = std::strstr(pszFileName, pszIds);
        bool bAny = false;
        // Every picture it exports becomes a file; where the ID stands in the name, one file per picture.
        look.Any([&](const std::string& id) {
            // The answer is false for a match too, so that the walk goes on to the remaining
            // pictures; bAny remembers that there was one.
            if (!FshIdMatches(pszIds, id.c_str())) return false;
            bAny = true;
            const std::string name =
                pszAt ? std::string(pszFileName, pszAt) + id + (pszAt + std::strlen(pszIds)) : std::string(pszFileName);
            // An empty content marks bytes that the check cannot know, so a later line that uses
            // this file is not judged by its picture size.
            m_model.SetFile(Resolve(name.c_str()), CFileContent{});
            Changed(FindingKind::FileStays, Resolve(name.c_str()), name.c_str(), std::string());
            return false;
        });
        if (!bAny) Find(FindingKind::NoSuchPicture, pszIds);
    } else if (IsSwitch(pszSwitch, "/i") && nTokens >= 4) {
        if (!OpenArchive(ppszTokens[2], ArchiveKind::Fsh, look)) return;
        // With five words the IDs come before the files; with four, the one word serves as both.
        const char* pszFiles = nTokens >= 5 ? ppszTokens[4] : ppszTokens[3];
        const char* pszIds = nTokens >= 5 ? ppszTokens[3] : pszFiles;
        const std::vector<std::string> names = m_model.Match(Resolve(pszFiles));
        if (names.empty()) Find(FindingKind::NoPictureFiles, pszFiles);
        const std::string archive = Resolve(ppszTokens[2]);
        for (const std::string& name : names) {
            char szId[6];
            // Match gives bare names, so the folder as written in the line is put in front again
            // before the ID is worked out.
            FshImportId(pszFiles, pszIds, (WrittenFolder(pszFiles) + name).c_str(), szId);
            // No ID means that this file adds no picture; it is passed over without a finding.
            if (!*szId) continue;
            m_model.AddName(archive, szId);
            Changed(FindingKind::PictureStays, archive, ppszTokens[2], szId);
        }
    } else if (IsSwitch(pszSwitch, "/p") && nTokens >= 5) {
        // A picture file converted into a picture the archive has, of the same size.
        if (!OpenArchive(ppszTokens[2], ArchiveKind::Fsh, look)) return;
        // The picture, the file and its size are tested in turn, and only the first failure is
        // reported. A change is recorded only when all three pass.
        const char* pszId = ppszTokens[3];
        if (!look.Any([&](const std::string& id) { return SameId(id, pszId); })) {
            Find(FindingKind::NoSuchPicture, pszId);
        } else if (!m_model.IsFile(Resolve(ppszTokens[4]))) {
            Find(FindingKind::NoPictureFiles, ppszTokens[4]);
        } else if (CheckPicturePut(look, pszId, ppszTokens[4])) {
            m_model.AddName(Resolve(ppszTokens[2]), pszId);
            Changed(FindingKind::PictureStays, Resolve(ppszTokens[2]), ppszTokens[2], pszId);
        }
    } else if (IsSwitch(pszSwitch, "/c") && nTokens >= 6) {
        // Here only the destination is opened, to see that it can be; CheckPictureCopy opens the
        // source itself.
        if (OpenArchive(ppszTokens[2], ArchiveKind::Fsh, look))
            CheckPictureCopy(ppszTokens[2], ppszTokens[3], ppszTokens[4], ppszTokens[5]);
    } else {
        // An unknown switch, or a known one with too few words, which does nothing at all.
        Find(FindingKind::NoForm, std::string());
    }
}

// True when the file may be put into the picture, or when the check cannot tell; each false comes
// with its own finding.
bool CScriptCheck::CheckPicturePut(const CArchiveLook& look, const char* pszId, const char* pszPictureFile) {
    // A file the scripts would write with bytes the check cannot know is taken as it comes.
    const CFileContent content = m_model.ContentOf(Resolve(pszPictureFile));
    if (content.realPath.empty() || !content.added.empty()) return true;
    // The size the picture has when the line runs: the archive's own record's, unless an earlier line imported
    // into that ID, which may have changed it.
    int nWidth = 0, nHeight = 0;
    std::string id;
    const bool bImported = look.pAdded && std::any_of(look.pAdded->begin(), look.pAdded->end(),
                                                      [&](const std::string& added) { return SameId(added, pszId); });
    // Names and rooms are read by the same index, so the two lists must run in parallel. The first
    // matching ID counts. After an import the loop does not run at all, and the size stays 0 x 0,
    // as it does when the record cannot be read.
    for (size_t i = 0; !bImported && look.pNames && look.pRooms && i < look.pRooms->size(); ++i) {
        if (!SameId((*look.pNames)[i], pszId)) continue;
        const CDirectoryCache::CRoom& room = (*look.pRooms)[i];
        if (!ReadArchivePictureSize(look.realPath, room.nOffset, room.nSize, nWidth, nHeight)) nWidth = nHeight = 0;
        id = (*look.pNames)[i];
        break;
    }
    const CPictureFileLook file = LookAtPictureFile(content.realPath, nWidth, nHeight);
    switch (file.state) {
    case PictureFileState::Unreadable:
        Find(FindingKind::PictureUnreadable, pszPictureFile);
        return false;
    case PictureFileState::NotAPicture:
        Find(FindingKind::NotAPicture, pszPictureFile);
        return false;
    case PictureFileState::OtherSize: {
        char szSizes[64];
        std::snprintf(szSizes, sizeof(szSizes), " %dx%d, %s %dx%d", file.nWidth, file.nHeight, id.c_str(), nWidth,
                      nHeight);
        Find(FindingKind::PictureSizeDiffers, pszPictureFile + std::string(szSizes));
        return false;
    }
    default:
        return true;
    }
}

// Both callers have opened the destination before this, so only the source is opened here. The
// destination ID need not exist yet: it is added to the model.
void CScriptCheck::CheckPictureCopy(const char* pszDestination, const char* pszDestId, const char* pszSource,
                                    const char* pszSourceId) {
    CArchiveLook source;
    if (!OpenArchive(pszSource, ArchiveKind::Fsh, source)) return;
    if (!source.Any([&](const std::string& id) { return SameId(id, pszSourceId); })) {
        Find(FindingKind::NoSuchPicture, pszSourceId);
        return;
    }
    char szId[6] = {};
    // At most four characters go into a zeroed buffer of six, so the ID always ends in NUL:
    // "hoodlum" becomes "hood", and a shorter ID stays as it is.
    std::memcpy(szId, pszDestId, strnlen(pszDestId, 4));
    const std::string destination = Resolve(pszDestination);
    m_model.AddName(destination, szId);
    Changed(FindingKind::PictureStays, destination, pszDestination, szId);
}

void CScriptCheck::CheckArcon(char** ppszTokens, int32_t nTokens) {
    // With fewer than three words the switch is empty, so none of the forms below matches and the
    // line ends as NoForm, even for a bare "/l".
    const char* pszSwitch = nTokens >= 3 ? ppszTokens[1] : "";
    const bool bList = IsSwitch(pszSwitch, "/l");
    const bool bExport = IsSwitch(pszSwitch, "/e") && nTokens >= 4;
    const bool bImport = IsSwitch(pszSwitch, "/i") && nTokens >= 4;
    const bool bImportAs = IsSwitch(pszSwitch, "/is") && nTokens >= 5;
    if (bList) return;  // listing is not carried out
    if (!bExport && !bImport && !bImportAs) {
        Find(FindingKind::NoForm, std::string());
        return;
    }
    CArchiveLook look;
    if (!OpenArchive(ppszTokens[2], ArchiveKind::Big, look)) return;
    const std::string archive = Resolve(ppszTokens[2]);
    if (bExport) {
        // Each pattern is judged alone: one that matches nothing gives its finding and the next is
        // still tried. An entry matched by two patterns is recorded twice.
        for (int32_t i = 3; i < nTokens; ++i) {
            bool bAny = false;
            look.Any([&](const std::string& name) {
                if (!BigNameMatches(ppszTokens[i], name.c_str())) return false;
                bAny = true;
                m_model.SetFile(Resolve(name.c_str()), CFileContent{});
                Changed(FindingKind::FileStays, Resolve(name.c_str()), name.c_str(), std::string());
                return false;
            });
            if (!bAny) Find(FindingKind::NoSuchEntry, ppszTokens[i]);
        }
        return;
    }
    // /i imports each file under its own name, /is the one file under each name given.
    const int32_t nLast = bImportAs ? 3 : nTokens - 1;
    // For "/is a.big f x y" nLast is 3, so only f is looked up and the inner loop adds x and y.
    // For "/i a.big f g" nLast is 4, and f and g are each looked up.
    for (int32_t i = 3; i <= nLast; ++i) {
        const std::vector<std::string> names = m_model.Match(Resolve(ppszTokens[i]));
        if (names.empty()) {
            Find(FindingKind::SourceMissing, ppszTokens[i]);
            continue;
        }
        if (bImportAs) {
            // The names come from the line, not from the files, so they are added once however
            // many files the pattern matched.
            for (int32_t j = 4; j < nTokens; ++j) {
                m_model.AddName(archive, ppszTokens[j]);
                Changed(FindingKind::EntryStays, archive, ppszTokens[2], ppszTokens[j]);
            }
            continue;
        }
        for (const std::string& name : names) {
            // Added to the model at once, so that a later export or listing of names in this
            // script finds the entry.
            m_model.AddName(archive, name);
            Changed(FindingKind::EntryStays, archive, ppszTokens[2], name);
        }
    }
}
