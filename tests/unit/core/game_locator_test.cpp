// The game folder report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "core/patcher.h"
#include "lang/lang.h"
#include "tests/support/core_recorders.h"

namespace {
using Lines = std::vector<std::string>;

TEST(GameLocatorTest, ReportsTheGameFolderInTheLanguageShown) {
    struct Case {
        int32_t nLanguage;
        const char* pszGameDir;
        bool bFound;
        const char* pszLine;
    };
    // The test creates none of these folders. The shortest path that counts as found has two
    // characters ("D:"), while "C" and an empty one do not. The blank at the end of the English
    // and Spanish lines is part of the expected text.
    const Case cases[] = {
        {kLangEnglish, "C:\\Games\\FIFA 2001", true, "Fifa 2001 was found in C:\\Games\\FIFA 2001 "},
        {kLangGerman, "C:\\Games\\FIFA 2001", true, "Fifa 2001 wurde unter: C:\\Games\\FIFA 2001 gefunden"},
        {kLangSpanish, "D:", true, "Fifa 2001 fue encontrado en D: "},
        {kLangEnglish, "C", false, "Unable to find Fifa 2001"},
        {kLangEnglish, "", false, "Unable to find Fifa 2001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        SetLanguage(c.nLanguage);
        // A new recorder for each case keeps earlier lines out, so the comparison below also
        // proves that exactly one line was logged.
        CLogRecorder log;
        CSettings settings;
        settings.m_pLogList = &log;
        SafeCopy(settings.m_szGameDir, sizeof(settings.m_szGameDir), c.pszGameDir);
        CPatcher patcher;
        patcher.AttachSettings(&settings);
        EXPECT_EQ(patcher.ReportGameDir(), c.bFound);
        EXPECT_EQ(log.m_lines, Lines{c.pszLine});
    }
    // The language outlives this test, so later tests in the same process would otherwise start in
    // whichever one the last case set.
    SetLanguage(kLangEnglish);
}
}  // namespace
