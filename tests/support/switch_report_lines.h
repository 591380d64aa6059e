// switch_report_lines.h: the lines a switch tells about itself (its heading, the names it read, the Neutral
// stand-ins, a missing cleanup script, its end), for tests of what the scripts do, which leave them out.
#pragma once
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "lang/texts.h"

inline bool IsSwitchReportLine(const std::string& line) {
    // The heading: the time of day first.
    const char* pszPattern = "00:00:00 ";
    bool bTime = line.size() > std::strlen(pszPattern);
    for (size_t i = 0; bTime && pszPattern[i]; ++i)
        bTime =
            pszPattern[i] == '0' ? std::isdigit(static_cast<unsigned char>(line[i])) != 0 : line[i] == pszPattern[i];
    if (bTime) return true;
    for (const CLanguageTable* pTable : {&kTextsEnglish, &kTextsGerman, &kTextsSpanish})
        for (const char* pszStart :
             {pTable->m_pszSaveGameNames, pTable->m_pszNeutralStandsIn, pTable->m_pszNothingInstalled,
              pTable->m_pszNoCleanupScript, pTable->m_pszSwitchEndScripts})
            if (line.compare(0, std::strlen(pszStart), pszStart) == 0) return true;
    return false;
}

inline std::vector<std::string> WithoutSwitchReport(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (!IsSwitchReportLine(line)) kept.push_back(line);
    return kept;
}
