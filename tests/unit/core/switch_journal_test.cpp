// The journal of a switch: a switch cut off after each of its scripts in turn, then a new start, which says so,
// takes the names whose install had begun, and lets the next switch clean up exactly those.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fault_seam.h"
#include "common/text.h"
#include "core/patcher_start.h"
#include "core/switch_journal.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/support/patch_world.h"
#include "tests/support/script_scenario.h"
#include "tests/support/switch_report_lines.h"

namespace {

using Lines = std::vector<std::string>;

// Each test begins with Alpha, Beta and Liga1 installed and saved on disk. The world's patcher
// plays the run that is cut off, and Restart plays the next start with a record of its own, so the
// two share only the files in the program folder.
class SwitchJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* pszTeam : {"Alpha", "Beta", "Gamma", "Delta", "Neutral"}) w.AddTeam(pszTeam);
        for (const char* pszDivision : {"Liga1", "Liga2", "Neutral"}) w.AddDivision(pszDivision);
        w.SetInstalled("Alpha", "Beta", "Liga1");
        w.m_settings.Save();
    }
    // The hook is global, and one of them holds a reference to a local variable of its test, so it
    // must not outlive that test.
    void TearDown() override { SetFaultHook(nullptr); }

    // The journal lies in the program folder. Its presence after a switch means that the switch
    // did not finish or that its names were not saved.
    std::string Journal() const { return w.m_prog + "\\" + kSwitchJournalName; }

    // A new start of the program: a fresh record, loaded as the start loads it.
    std::string Restart(CSettings& settings) {
        // The folder must be set before loading, because both the settings and the journal are
        // looked for there. The note returned is empty when there is nothing to report.
        SafeCopy(settings.m_szAppDir, sizeof(settings.m_szAppDir), w.m_prog.c_str());
        char szNote[kLineSize];
        LoadPatcherSettings(settings, szNote, sizeof(szNote));
        return szNote;
    }

    CPatchWorld w;
};

TEST_F(SwitchJournalTest, ASwitchCutOffAfterEachScriptIsTakenBackAtTheNextStart) {
    // The full order of a switch: cleanups of away, home and division, then installs the other way
    // round: division, home, away.
    const Lines started = {"Beta\\cleanup-a.bat", "Alpha\\cleanup-h.bat", "_Liga1\\cleanup.bat",
                           "_Liga2\\install.bat", "Gamma\\install-h.bat", "Delta\\install-a.bat"};
    // The names expected after each cut. A cleanup that has started does not take its name away,
    // so the first three rows are the old names. An install that has started brings in its new
    // name at once: after script 4 the division is Liga2 while the teams are still Alpha and Beta.
    struct {
        const char* home;
        const char* away;
        const char* division;
    } const after[] = {{"Alpha", "Beta", "Liga1"}, {"Alpha", "Beta", "Liga1"}, {"Alpha", "Beta", "Liga1"},
                       {"Alpha", "Beta", "Liga2"}, {"Gamma", "Beta", "Liga2"}, {"Gamma", "Delta", "Liga2"}};
    for (size_t nCut = 0; nCut < started.size(); ++nCut) {
        SCOPED_TRACE("cut off after script " + std::to_string(nCut + 1));
        // Each round ends with Neutral installed, so the old state is set up and saved again.
        w.SetInstalled("Alpha", "Beta", "Liga1");
        w.m_settings.Save();
        size_t nEnded = 0;
        // Only ended scripts are counted, since the right side of && is not reached for other
        // fault points. With nCut 2 the counter lets 0 and 1 pass and kills at 2, after the third
        // script.
        SetFaultHook([&nEnded, nCut](FaultPoint point, const char*) {
            return point == FaultPoint::ScriptEnded && nEnded++ == nCut ? FaultAction::Kill : FaultAction::None;
        });
        w.m_patcher.Switch("Gamma", "Delta", "Liga2", true);
        SetFaultHook(nullptr);
        ASSERT_TRUE(PlatFileExists(Journal().c_str()));

        CSettings restarted;
        std::string expected = "The last patch switch was cut off. Scripts that had started:";
        // The script at nCut is in the list too, because it had started before the cut.
        for (size_t i = 0; i <= nCut; ++i) expected += (i ? ", " : " ") + started[i];
        EXPECT_EQ(Restart(restarted), expected);
        EXPECT_STREQ(restarted.m_szHome, after[nCut].home);
        EXPECT_STREQ(restarted.m_szAway, after[nCut].away);
        EXPECT_STREQ(restarted.m_szDivision, after[nCut].division);
        EXPECT_FALSE(PlatFileExists(Journal().c_str()));
        // Saved so: a second start finds the same names and nothing to report.
        CSettings again;
        // The first start has saved the names it took and deleted the journal, so reading the
        // settings alone must now give the same result.
        EXPECT_EQ(Restart(again), "");
        EXPECT_STREQ(again.m_szHome, after[nCut].home);

        // The next switch cleans up what the start took as installed.
        w.SetInstalled(restarted.m_szHome, restarted.m_szAway, restarted.m_szDivision);
        w.m_log.m_lines.clear();
        // Cleanups run for the names taken over, even where one had already run before the cut.
        // After script 5 these are Gamma, Beta and Liga2, so Beta's cleanup-a runs a second time,
        // while Alpha, whose place Gamma took, is not cleaned again.
        w.m_patcher.Switch("Neutral", "Neutral", "Neutral", true);
        const Lines expectedEchoes = {std::string(after[nCut].away) + " cleanup-a",
                                      std::string(after[nCut].home) + " cleanup-h",
                                      std::string(after[nCut].division) + " cleanup",
                                      "Neutral install",
                                      "Neutral install-h",
                                      "Neutral install-a"};
        EXPECT_EQ(WithoutSwitchReport(w.Echoes()), expectedEchoes);
    }
}

// The counterpart of the cut: once the names are saved the journal goes, and a new start has
// nothing to say.
TEST_F(SwitchJournalTest, AFinishedSwitchLeavesNoJournal) {
    w.m_patcher.Switch("Gamma", "Delta", "Liga2", true);
    EXPECT_FALSE(PlatFileExists(Journal().c_str()));
    CSettings restarted;
    EXPECT_EQ(Restart(restarted), "");
    EXPECT_STREQ(restarted.m_szHome, "Gamma");
    EXPECT_STREQ(restarted.m_szDivision, "Liga2");
}

TEST_F(SwitchJournalTest, AJournalWhoseNamesCouldNotBeSavedStays) {
    // Refuses only the replacing of the settings file. All the scripts run, but the new names
    // never reach the disk, and the journal is then the only record of them.
    SetFaultHook([](FaultPoint point, const char* pszWhat) {
        const std::string what = pszWhat;
        return point == FaultPoint::Replace && what == kSettingsFileName ? FaultAction::Fail : FaultAction::None;
    });
    w.m_patcher.Switch("Gamma", "Delta", "Liga2", true);
    SetFaultHook(nullptr);
    EXPECT_TRUE(PlatFileExists(Journal().c_str()));
    CSettings restarted;
    // rfind with position 0 tests whether the note begins with this text; the scripts listed after
    // it are left open.
    EXPECT_EQ(Restart(restarted).rfind("The last patch switch was cut off. Scripts that had started:", 0), 0u);
    EXPECT_STREQ(restarted.m_szHome, "Gamma");
    EXPECT_STREQ(restarted.m_szAway, "Delta");
    EXPECT_STREQ(restarted.m_szDivision, "Liga2");
}

TEST_F(SwitchJournalTest, AJournalWithoutScriptsOrUnreadableKeepsTheSavedNames) {
    // The last journal is given with its length because it begins with a zero byte, which would
    // otherwise end the string at once. The 30 bytes stop right after Gamma, without the line
    // break. Although a start line can be seen in it, Gamma is not taken.
    const struct {
        std::string journal;
        std::string note;
    } cases[] = {
        {"Kickora switch journal 1\r\nold\tAlpha\tBeta\tLiga1\r\nnew\tGamma\tDelta\tLiga2\r\n",
         "The last patch switch was cut off before its first script"},
        // Cut off while its head was written, and bytes of no journal at all.
        {"Kickora switch journal 1\r\nold\tAlpha\tBe", "The last patch switch was cut off before its first script"},
        {std::string("\0\xff\t\r\nstart\tinstall-h.bat\tGamma\r\n", 30),
         "The last patch switch was cut off before its first script"},
    };
    for (const auto& c : cases) {
        // Replaces the journal of the round before; the settings file still holds the names saved
        // in SetUp, and these must win in every round.
        WriteFileText(Journal(), c.journal);
        CSettings restarted;
        EXPECT_EQ(Restart(restarted), c.note);
        EXPECT_STREQ(restarted.m_szHome, "Alpha");
        EXPECT_STREQ(restarted.m_szAway, "Beta");
        EXPECT_STREQ(restarted.m_szDivision, "Liga1");
        EXPECT_FALSE(PlatFileExists(Journal().c_str()));
    }
}

// Calls the parser directly, with no files. The 40 letters of the new home name are cut to 19,
// which leaves room for the terminator in a field of 20.
TEST(SwitchJournal, NamesAreCutToTheirSizeAndOtherLinesPassedOver) {
    const std::string text = "Kickora switch journal 1\r\nold\tA\tB\tC\r\nnew\t" + std::string(40, 'x') +
                             "\tE\tF\r\nsomething else\r\nstart\tinstall-h.bat\r\nstart\tinstall-h.bat\tX\r\n";
    CSwitchRecord record;
    ASSERT_TRUE(ParseSwitchJournal(text.data(), text.size(), &record));
    EXPECT_EQ(std::string(record.m_new.m_szHome), std::string(19, 'x'));
    // Of the two start lines only the one with a name after the script counts; the unknown line
    // and the incomplete one do not make the parse fail.
    ASSERT_EQ(record.m_started.size(), 1u);
    // install-h.bat had started, so the home name changes, and it comes from the line of new
    // names, not from the X in the start line. No away install had started, so the old B stays.
    EXPECT_STREQ(NamesAfterCutOff(record).m_szHome, record.m_new.m_szHome);
    EXPECT_STREQ(NamesAfterCutOff(record).m_szAway, "B");
}

}  // namespace
