// switch_journal.cpp: writing the journal of a switch, and reading one that a cut-off switch left.
#include "core/switch_journal.h"

#include <cstdio>
#include <cstring>

#include "common/replacement_file.h"
#include "common/text.h"
#include "lang/lang.h"
#include "platform/files.h"

namespace {

// Records a switch as text that grows by one line per script, and turns a leftover text back into
// installed names. CSwitchJournal keeps the whole text in m_text and rewrites the file at each
// step, in the order Begin, ScriptStarts, End. At the next start RecoverCutOffSwitch parses what
// is left, takes the names from NamesAfterCutOff into the settings and deletes the file.
constexpr const char* kJournalHead = "Kickora switch journal 1";
constexpr size_t kMaxJournalSize = 64 * 1024;

std::string Names(const char* pszKind, const CInstalledNames& names) {
    return std::string(pszKind) + "\t" + names.m_szHome + "\t" + names.m_szAway + "\t" + names.m_szDivision + "\r\n";
}

// The line's fields between tabs.
std::vector<std::string> Fields(const std::string& line) {
    // Starting with one empty field makes n tabs give n + 1 fields, so an "old" line with an empty
    // away name still counts the four that ReadNames asks for.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool ReadNames(const std::vector<std::string>& fields, const char* pszKind, CInstalledNames* pNames) {
    if (fields.size() != 4 || fields[0] != pszKind) return false;
    SafeCopy(pNames->m_szHome, sizeof(pNames->m_szHome), fields[1].c_str());
    SafeCopy(pNames->m_szAway, sizeof(pNames->m_szAway), fields[2].c_str());
    SafeCopy(pNames->m_szDivision, sizeof(pNames->m_szDivision), fields[3].c_str());
    return true;
}

bool Started(const CSwitchRecord& record, const char* pszScript) {
    for (const CSwitchRecord::Started& started : record.m_started)
        if (CompareNoCase(started.script.c_str(), pszScript) == 0) return true;
    return false;
}

}  // namespace

bool ParseSwitchJournal(const char* pData, size_t nSize, CSwitchRecord* pRecord) {
    if (!pData || !pRecord) return false;
    *pRecord = CSwitchRecord();
    // The CR LF after the last line leaves an empty entry at the end, which the field count in the
    // loop below passes over.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < nSize; ++i) {
        if (pData[i] == '\n')
            lines.emplace_back();
        else if (pData[i] != '\r')
            lines.back() += pData[i];
    }
    // The count is tested first, so lines[1] and lines[2] exist when they are read.
    if (lines.size() < 3 || lines[0] != kJournalHead || !ReadNames(Fields(lines[1]), "old", &pRecord->m_old) ||
        !ReadNames(Fields(lines[2]), "new", &pRecord->m_new))
        return false;
    for (size_t i = 3; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Fields(lines[i]);
        if (fields.size() == 3 && fields[0] == "start") pRecord->m_started.push_back({fields[1], fields[2]});
    }
    return true;
}

CInstalledNames NamesAfterCutOff(const CSwitchRecord& record) {
    CInstalledNames names = record.m_old;
    if (Started(record, "install-h.bat")) std::memcpy(names.m_szHome, record.m_new.m_szHome, sizeof(names.m_szHome));
    if (Started(record, "install-a.bat")) std::memcpy(names.m_szAway, record.m_new.m_szAway, sizeof(names.m_szAway));
    if (Started(record, "install.bat"))
        std::memcpy(names.m_szDivision, record.m_new.m_szDivision, sizeof(names.m_szDivision));
    return names;
}

bool CSwitchJournal::Begin(const char* pszAppDir, const CInstalledNames& old, const CInstalledNames& next) {
    m_path.clear();
    if (!pszAppDir || !*pszAppDir) return false;
    // A set m_path marks the journal as running. It stays set when the write below fails, so the
    // next ScriptStarts tries again with the whole text.
    m_path = std::string(pszAppDir) + "\\" + kSwitchJournalName;
    m_text = std::string(kJournalHead) + "\r\n" + Names("old", old) + Names("new", next);
    return Write();
}

void CSwitchJournal::ScriptStarts(const char* pszScript, const char* pszName) {
    if (m_path.empty()) return;
    m_text += std::string("start\t") + (pszScript ? pszScript : "") + "\t" + (pszName ? pszName : "") + "\r\n";
    Write();
}

void CSwitchJournal::End() {
    if (m_path.empty()) return;
    PlatDeleteFile(m_path.c_str());
    m_path.clear();
    m_text.clear();
}

bool CSwitchJournal::Write() const {
    CReplacementFile output;
    // The old file is replaced only once the full text has gone into the temporary one; a short
    // write ends the chain before CommitTo.
    return output.CreateOwn(kJournalTempKind, m_path.c_str()) &&
           std::fwrite(m_text.data(), 1, m_text.size(), output.Stream()) == m_text.size() &&
           output.CommitTo(m_path.c_str());
}

bool RecoverCutOffSwitch(CSettings& settings, char* pszLine, size_t nSize) {
    if (!settings.m_szAppDir[0]) return false;
    const std::string path = std::string(settings.m_szAppDir) + "\\" + kSwitchJournalName;
    FILE* pFile = PlatOpenFile(path.c_str(), "rb");
    if (!pFile) return false;
    std::vector<char> data(kMaxJournalSize);
    const size_t nRead = std::fread(data.data(), 1, data.size(), pFile);
    std::fclose(pFile);

    const CLanguageTable& lang = Lang();
    CSwitchRecord record;
    // A journal that cannot be read still says that a switch was cut off; the names stay as saved.
    if (ParseSwitchJournal(data.data(), nRead, &record)) {
        const CInstalledNames names = NamesAfterCutOff(record);
        settings.SetInstalledNames(names.m_szHome, names.m_szAway, names.m_szDivision);
        settings.Save();
    }
    if (pszLine && nSize > 0) {
        // AppendFormat adds to what the buffer already holds, so it has to start empty.
        pszLine[0] = '\0';
        AppendFormat(pszLine, nSize, "%s",
                     record.m_started.empty() ? lang.m_pszSwitchCutOffNone : lang.m_pszSwitchCutOff);
        // Two started scripts follow the text as "A\cleanup-h.bat, B\install-h.bat"; a journal
        // that could not be parsed has none, so the text stands alone.
        for (size_t i = 0; i < record.m_started.size(); ++i)
            AppendFormat(pszLine, nSize, "%s %s\\%s", i ? "," : "", record.m_started[i].name.c_str(),
                         record.m_started[i].script.c_str());
    }
    PlatDeleteFile(path.c_str());
    return true;
}
