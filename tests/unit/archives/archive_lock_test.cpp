// archive_lock_test.cpp: an archive opened to change it is held until its Close has ended. A second object that
// wants to change it meanwhile is turned away with a flagged "in use" line and changes nothing; readers are not
// kept out; once the first has closed, the archive is free again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// The first writer has a change queued but not written when the second one comes, the moment at
// which two writers would lose each other's work. The reader runs alongside and sees the archive
// as it was before the queued change.
TEST(ArchiveLock, FshSecondWriterIsTurnedAwayUntilTheFirstHasClosed) {
    CTempDir dir;
    FshFixture f;
    f.entries = {{"abcd", {}, FshPicture(16, 1)}, {"efgh", {}, FshPicture(8, 2)}};
    ASSERT_TRUE(WriteFshBytes("a.fsh", BuildFsh(f)));
    WriteFileBytes("new", FshPicture(24, 3));
    WriteFileBytes("abcd", FshPicture(4, 4));
    CReportCapture capture(g_fshReport);
    CFshFile first;
    ASSERT_TRUE(first.Open("a.fsh", kFshModeModify));
    EXPECT_TRUE(first.Import("new", nullptr));
    // Taken while the import is still queued. The comparison after the block shows that neither
    // the refused writer nor the reader altered the file, even when they were destroyed.
    const std::vector<unsigned char> held = ReadFileBytes("a.fsh");
    {
        CFshFile second;
        EXPECT_FALSE(second.Open("a.fsh", kFshModeModify));
        EXPECT_FALSE(second.IsOpen());
        CFshFile reader;
        EXPECT_TRUE(reader.Open("a.fsh", kFshModeExport));
        EXPECT_TRUE(reader.Export("efgh", "out.bin"));
    }
    EXPECT_EQ(ReadFileBytes("a.fsh"), held);
    EXPECT_EQ(ReadFileBytes("out.bin"), FshPicture(8, 2));
    // Close runs the rebuild and then gives up the hold; the Open after it relies on both.
    first.Close();
    CFshFile again;
    ASSERT_TRUE(again.Open("a.fsh", kFshModeModify));
    // Ids count from 0, so the new picture comes third, behind abcd and efgh.
    EXPECT_EQ(again.FindId("new"), 2) << "the first writer's change is there";
    // Four bytes fit abcd's 16, so this is written in place and the expected text shows no second
    // rebuild.
    EXPECT_TRUE(again.Import("abcd", nullptr));
    again.Close();
    // The order of the lines proves the order of events: the rebuild line follows the reader's
    // lines, so nothing was written before Close.
    EXPECT_EQ(capture.Text(),
              "Queueing new (24 bytes)...\r\n"
              "ERROR: a.fsh is in use by another program\r\n"
              "Exporting out.bin... (8 Bytes)\r\n"
              "Exported 1 files with 8 bytes\r\n"
              "Rebuilding file...\r\n"
              "Imported new from new...\r\n"
              "Importing abcd (4 bytes) to abcd...success\r\n");
}

// The same sequence for BIG archives. The new.dat entry does not exist yet, so its import waits in
// the queue while the others try to open the file.
TEST(ArchiveLock, BigSecondWriterIsTurnedAwayUntilTheFirstHasClosed) {
    CTempDir dir;
    BigFixture f;
    f.Add("a.dat", PatternBytes(8, 1)).Add("b.dat", PatternBytes(8, 2));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    WriteFileBytes("new.dat", PatternBytes(20, 3));
    CReportCapture report(g_bigReport);
    CBigFile first;
    ASSERT_TRUE(first.Open("a.big", kBigModeModify));
    EXPECT_TRUE(first.Import("new.dat", nullptr));
    const std::vector<unsigned char> held = ReadFileBytes("a.big");
    {
        CBigFile second;
        EXPECT_FALSE(second.Open("a.big", kBigModeModify));
        // Errors are counted per object: the refused Open counts for second, not for the writer
        // that holds the archive.
        EXPECT_EQ(second.GetErrorCount(), 1);
        CBigFile reader;
        EXPECT_TRUE(reader.Open("a.big", kBigModeRead));
    }
    EXPECT_EQ(ReadFileBytes("a.big"), held);
    first.Close();
    CBigFile again;
    ASSERT_TRUE(again.Open("a.big", kBigModeModify));
    // Found behind a.dat and b.dat, which shows that the queued import was carried out when the
    // first writer closed.
    EXPECT_EQ(again.FindName("new.dat"), 2);
    again.Close();
    EXPECT_EQ(report.Logged(), std::vector<std::string>{"a.big is in use by another program"});
}

}  // namespace
