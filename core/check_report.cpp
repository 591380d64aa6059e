// check_report.cpp: findings in words.
#include "core/check_report.h"

#include "lang/lang.h"

namespace {

// The text belongs to the language table and is not copied here. A new FindingKind needs its own
// case; without one its log line would have nothing between the colon and the detail.
const char* Message(const CLanguageTable& lang, FindingKind kind) {
    switch (kind) {
    case FindingKind::LineTooLong:
        return lang.m_pszCheckLineTooLong;
    case FindingKind::SourceMissing:
        return lang.m_pszCheckSourceMissing;
    case FindingKind::FolderMissing:
        return lang.m_pszCheckFolderMissing;
    case FindingKind::DestinationIsFolder:
        return lang.m_pszCheckDestinationIsFolder;
    case FindingKind::NoSuchFolder:
        return lang.m_pszCheckNoSuchFolder;
    case FindingKind::NothingToDelete:
        return lang.m_pszCheckNothingToDelete;
    case FindingKind::ArchiveMissing:
        return lang.m_pszCheckArchiveMissing;
    case FindingKind::ArchiveCompressed:
        return lang.m_pszCheckArchiveCompressed;
    case FindingKind::ArchiveOtherKind:
        return lang.m_pszCheckArchiveOtherKind;
    case FindingKind::ArchiveInvalid:
        return lang.m_pszCheckArchiveInvalid;
    case FindingKind::NoPictureFiles:
        return lang.m_pszCheckNoPictureFiles;
    case FindingKind::NoSuchPicture:
        return lang.m_pszCheckNoSuchPicture;
    case FindingKind::NoSuchEntry:
        return lang.m_pszCheckNoSuchEntry;
    case FindingKind::NoForm:
        return lang.m_pszCheckNoForm;
    case FindingKind::ProgramMissing:
        return lang.m_pszCheckProgramMissing;
    case FindingKind::NoCleanup:
        return lang.m_pszCheckNoCleanup;
    case FindingKind::NoInstall:
        return lang.m_pszCheckNoInstall;
    case FindingKind::FileStays:
        return lang.m_pszCheckFileStays;
    case FindingKind::PictureStays:
        return lang.m_pszCheckPictureStays;
    case FindingKind::EntryStays:
        return lang.m_pszCheckEntryStays;
    case FindingKind::NameTooLong:
        return lang.m_pszCheckNameTooLong;
    }
    // Reached only by a value without a case. The text is empty, not null, because FormatFinding
    // appends it to a std::string.
    return "";
}

}  // namespace

// Builds the line from left to right and leaves out each part the finding lacks. With only a kind
// set, patch "Teams\Leeds" gives "Teams\Leeds: " and the message.
std::string FormatFinding(const std::string& patch, const CFinding& finding) {
    // One table for the whole line, so that a change of language meanwhile cannot mix two.
    const CLanguageTable& lang = Lang();
    std::string text = patch;
    if (!finding.script.empty()) text += "\\" + finding.script;
    // A number of 0 or less means the finding belongs to no single line. The same test guards the
    // quoted line at the end, so the two appear together or not at all.
    if (finding.nLine > 0) text += std::string(", ") + lang.m_pszCheckLine + " " + std::to_string(finding.nLine);
    // What is wrong comes first: the log list is narrow, and the line itself may be long.
    text += std::string(": ") + Message(lang, finding.kind);
    if (!finding.detail.empty()) text += " " + finding.detail;
    // The flag chooses the word for the branch the line depends on: condition "kit.fsh" with a
    // false flag gives " (kit.fsh, " followed by the if-missing text and ")".
    if (!finding.condition.empty())
        text += " (" + finding.condition + ", " +
                (finding.bConditionTrue ? lang.m_pszCheckIfExists : lang.m_pszCheckIfMissing) + ")";
    if (finding.nLine > 0) text += " -- " + finding.line;
    return text;
}

// Only the first text gets a blank before its number from a separate literal; the second and third
// texts directly follow a number, so the table must start them with their own separator, such as
// ", with findings:".
std::string FormatCheckSummary(int nPatches, int nPatchesWithFindings, int nFindings) {
    const CLanguageTable& lang = Lang();
    // The std::string around the first text makes each + join strings; two bare char pointers
    // cannot be added.
    return std::string(lang.m_pszCheckCountPatches) + " " + std::to_string(nPatches) +
           lang.m_pszCheckCountWithFindings + " " + std::to_string(nPatchesWithFindings) +
           lang.m_pszCheckCountFindings + " " + std::to_string(nFindings);
}
