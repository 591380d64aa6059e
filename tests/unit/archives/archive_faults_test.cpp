// archive_faults_test.cpp: archives that lie about their length, devices among the names, a disk that fills and
// an archive that may not be written: each is a flagged line and an archive as it was, never zeros or a change
// reported as success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The tests below rest on this layout: abcd's 16 bytes start at 32, behind the header and the two
// directory entries, and efgh's 40 bytes run from 48 to the end at 88. The room of abcd is
// therefore 16 bytes.
FshBytes TwoPictures() {
    FshFixture f;
    f.entries = {{"abcd", {}, FshPicture(16, 1)}, {"efgh", {}, FshPicture(40, 2)}};
    return BuildFsh(f);
}

// Both archives claim more data for efgh than the file holds, once through a header that is too
// large and once through a file that is too short. Export, import in place and rebuild must each
// notice it on their own, and abcd, which is whole, must not hide the failure.
TEST(ArchiveFaults, FshRangesPastTheEndOfTheFileAreTruncated) {
    struct Case {
        const char* what;
        FshBytes archive;
    };
    FshBytes inflated = TwoPictures();
    // The last entry's length follows from this field: 134217728 - 48 gives efgh 134217680 bytes,
    // far past the real end at 88.
    FshPutLe32(inflated, 4, 128u << 20);  // one flipped byte in the archive-size field
    FshBytes halved = TwoPictures();
    // Leaves 68 bytes, so efgh keeps 20 of its 40 while the header still says 88.
    halved.resize(halved.size() - 20);
    for (const Case& c : {Case{"size field", inflated}, Case{"half cut", halved}}) {
        SCOPED_TRACE(c.what);
        CTempDir dir;
        ASSERT_TRUE(WriteFshBytes("a.fsh", c.archive));
        WriteFileBytes("efgh", FshPicture(3, 3));
        WriteFileBytes("new", FshPicture(3, 4));
        CReportCapture capture(g_fshReport);
        {
            CFshFile fsh;
            ASSERT_TRUE(fsh.Open("a.fsh", kFshModeExport));
            EXPECT_TRUE(fsh.Export("*", "*.out"));
            // Reopening the same object goes from exporting to changing without a Close in
            // between.
            ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
            // Three bytes would fit efgh's room, yet the write is refused because the range runs
            // past the file. Import still returns true: the failure shows in the report, not in
            // the result.
            EXPECT_TRUE(fsh.Import("efgh", nullptr));
            // No entry is called new, so this one is queued. That forces a rebuild when fsh goes
            // out of scope, and the rebuild has to copy the damaged efgh.
            EXPECT_TRUE(fsh.Import("new", nullptr));
        }
        // Read after the block on purpose: the rebuild runs when fsh is destroyed, so an earlier
        // look would prove nothing.
        EXPECT_EQ(ReadFileBytes("a.fsh"), c.archive) << "rebuild refused, nothing grown";
        EXPECT_FALSE(FileExistsAt("efgh.out"));
        const std::string text = capture.Text();
        // The size printed for efgh is the one the header implies: 134217680 for the inflated
        // field, 88 - 48 = 40 for the cut file.
        const std::string room = c.archive == inflated ? std::to_string((128 << 20) - 48) : "40";
        EXPECT_NE(text.find("ERROR: Exporting efgh.out... (" + room + " Bytes)Archive is truncated\r\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("ERROR: Importing efgh (3 bytes) to efgh...archive is truncated\r\n"), std::string::npos)
            << text;
        // The picture new is taken in without trouble, but the one entry that can't be copied is
        // enough to give up the whole rebuild.
        EXPECT_NE(text.find("ERROR: Error importing efgh\r\nImported new from new...\r\n"
                            "ERROR: Rebuild failed: a.fsh was left unchanged\r\n"),
                  std::string::npos)
            << text;
    }
}

// A queued import is read when the archive is rebuilt, not when Import is called, so the source
// can change in between. Here 30 bytes are announced for abcd, too many for its room of 16, and 10
// are left by the time fsh closes; the rebuild must fail rather than fill up the difference.
TEST(ArchiveFaults, FshQueuedSourceThatShrankFailsTheRebuild) {
    CTempDir dir;
    const FshBytes original = TwoPictures();
    ASSERT_TRUE(WriteFshBytes("a.fsh", original));
    WriteFileBytes("abcd", FshPicture(30, 5));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        EXPECT_TRUE(fsh.Import("abcd", nullptr));
        WriteFileBytes("abcd", FshPicture(10, 5));
    }
    EXPECT_EQ(ReadFileBytes("a.fsh"), original);
    EXPECT_NE(capture.Text().find("ERROR: Error importing abcd\r\n"), std::string::npos) << capture.Text();
}

TEST(ArchiveFaults, BigRangesPastTheEndOfTheFileAreTruncated) {
    CTempDir dir;
    BigFixture f;
    f.Add("a.dat", PatternBytes(8, 1)).Add("b.dat", PatternBytes(8, 2));
    std::vector<unsigned char> bytes = f.Build();
    bytes.resize(bytes.size() - 4);  // b.dat half gone
    WriteFileBytes("x.big", bytes);
    WriteFileBytes("new.dat", PatternBytes(3, 3));
    CReportCapture report(g_bigReport);
    {
        CBigFile big;
        ASSERT_TRUE(big.Open("x.big", kBigModeExport));
        EXPECT_TRUE(big.Export("*"));
        ASSERT_TRUE(big.Open("x.big", kBigModeModify));
        EXPECT_TRUE(big.Import("new.dat", nullptr));
    }
    EXPECT_EQ(ReadFileBytes("x.big"), bytes);
    EXPECT_FALSE(FileExistsAt("b.dat"));
    // The log list holds the flagged lines without their prefix; the export of a.dat succeeded and
    // so does not appear.
    EXPECT_EQ(report.Logged(),
              (std::vector<std::string>{"Exporting b.dat... (8 Bytes)Archive is truncated", "Error importing b.dat"}));
}

// The check looks at each name without its extension, without blanks before the dot and without
// regard to case: \"sub\\NUL .txt\" counts as NUL. Device numbers have one digit, so com10.dat is
// an ordinary file.
TEST(ArchiveFaults, DeviceNamesAreNeverExported) {
    CTempDir dir;
    FshFixture f;
    f.entries = {{"COM1", {}, FshPicture(8, 1)}, {"aux", {}, FshPicture(8, 2)}, {"ok", {}, FshPicture(8, 3)}};
    ASSERT_TRUE(WriteFshBytes("a.fsh", BuildFsh(f)));
    BigFixture b;
    b.Add("lpt9.dat", PatternBytes(4, 1)).Add("sub\\NUL .txt", PatternBytes(4, 2)).Add("com10.dat", PatternBytes(4, 3));
    EXPECT_TRUE(WriteBigFixture("a.big", b));
    // With the folder in place, the entry below it can fail for its name alone and not for a
    // missing folder.
    ASSERT_TRUE(PlatMakeDir("sub"));
    CReportCapture capture(g_fshReport);
    CReportCapture report(g_bigReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeExport));
        EXPECT_TRUE(fsh.Export("*", nullptr));
        CBigFile big;
        ASSERT_TRUE(big.Open("a.big", kBigModeExport));
        EXPECT_TRUE(big.Export("*"));
    }
    EXPECT_EQ(capture.Text(),
              "ERROR: Exporting COM1... (8 Bytes)Invalid file name\r\n"
              "ERROR: Exporting aux... (8 Bytes)Invalid file name\r\n"
              "Exporting ok... (8 Bytes)\r\n"
              "Exported 1 files with 8 bytes\r\n");
    EXPECT_EQ(report.Logged(), (std::vector<std::string>{"Exporting lpt9.dat... (4 Bytes)Invalid file name",
                                                         "Exporting sub\\NUL .txt... (4 Bytes)Invalid file name"}));
    EXPECT_EQ(ReadFileBytes("com10.dat"), PatternBytes(4, 3)) << "not a device name";
}

// What a killed rebuild left beside the archive is known by its name and removed by the next rebuild of the same
// archive; files that only look alike, or belong to another archive, stay.
TEST(ArchiveFaults, RebuildRemovesItsOwnLeftoversOnly) {
    // A leftover is named ar~, the archive's name, ~, four hex digits and .tmp. Each name in the
    // second list breaks one part of that: no hex digits, an x among them, another archive, no
    // archive name, five digits, or something behind .tmp.
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", TwoPictures()));
    BigFixture b;
    b.Add("x.dat", PatternBytes(4, 1));
    EXPECT_TRUE(WriteBigFixture("d.big", b));
    const char* const leftovers[] = {"ar~a.fsh~1F2E.tmp", "ar~a.fsh~0000.tmp", "ar~d.big~BEEF.tmp"};
    const char* const others[] = {"ar~a.fsh~notes.tmp", "ar~a.fsh~1x2e.tmp", "ar~b.fsh~1F2E.tmp", "ar1F2E.tmp",
                                  "ar~a.fsh~12345.tmp", "ar~d.big~BEEF.tmp.txt"};
    for (const char* name : leftovers) WriteFileBytes(name, FshPicture(100, 1));
    for (const char* name : others) WriteFileBytes(name, FshPicture(5, 2));
    // Neither name is in its archive yet, so both imports are queued and both archives get the
    // rebuild that does the cleaning.
    WriteFileBytes("new", FshPicture(30, 3));
    WriteFileBytes("new.dat", PatternBytes(30, 3));
    {
        // Declaration order matters: objects die in reverse, so each archive closes and rebuilds
        // while the capture for its lines still lives.
        CReportCapture capture(g_fshReport);
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        EXPECT_TRUE(fsh.Import("new", nullptr));
        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_TRUE(big.Open("d.big", kBigModeModify));
        EXPECT_TRUE(big.Import("new.dat", nullptr));
    }
    for (const char* name : leftovers) EXPECT_FALSE(FileExistsAt(name)) << name;
    for (const char* name : others) EXPECT_EQ(ReadFileBytes(name), FshPicture(5, 2)) << name;
}

#ifndef _WIN32
// A file system that refuses to grow the file: the soft file-size limit makes every write past it fail (EFBIG).
class CFileSizeLimit {
public:
    // The limit holds for the whole process, so any file written while the object lives is subject
    // to it. Keep its scope down to the call under test.
    explicit CFileSizeLimit(rlim_t nBytes) {
        // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered,
        // so that the write returns an error instead.
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // The hard limit stays as it was; without that an ordinary user could not raise the soft
        // one again in the destructor.
        limit.rlim_cur = nBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit() {
        // The reverse of the constructor: the limit goes back first, while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

// The entry's 8 bytes end the file, so 30 new ones would end 22 past it, while the limit allows
// 10. The write thus fails after it may have replaced the old data, and the import has to put back
// both the data and the length.
TEST(ArchiveFaults, BigLastEntryThatCannotGrowIsLeftAsItWas) {
    CTempDir dir;
    BigFixture f;
    f.Add("a.dat", PatternBytes(8, 1)).Add("last.dat", PatternBytes(8, 2));
    const std::vector<unsigned char> bytes = f.Build();
    WriteFileBytes("x.big", bytes);
    WriteFileBytes("last.dat", PatternBytes(30, 3));  // fits the last entry's room, grows the file by 22
    CReportCapture report(g_bigReport, false);  // the log list: a printed line would meet the limit too
    {
        CBigFile big;
        ASSERT_TRUE(big.Open("x.big", kBigModeModify));
        // Set after Open and destroyed before big, so the limit covers the import but neither the
        // opening nor the closing.
        CFileSizeLimit limit(bytes.size() + 10);
        EXPECT_TRUE(big.Import("last.dat", nullptr));
    }
    EXPECT_EQ(ReadFileBytes("x.big"), bytes);
    EXPECT_EQ(report.Logged(),
              std::vector<std::string>{"Importing last.dat (30 bytes) to last.dat...error while importing"});
}

// Root may write into a read-only file; an immutable one refuses everybody. False when neither can be made.
bool MakeUnwritable(const char* pszPath) {
    // This mode stops ordinary users. The open below tests whether it also stops the current one;
    // \"r+b\" neither creates nor empties the file.
    if (chmod(pszPath, 0444) != 0) return false;
    if (FILE* pProbe = std::fopen(pszPath, "r+b")) {
        std::fclose(pProbe);
        const int fd = open(pszPath, O_RDONLY);
        int flags = 0;
        // The flags are read first and the new one is added, so that others the file carries
        // survive. A file system without such flags fails the first ioctl, and the caller then
        // skips its test.
        const bool bOk = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (fd >= 0) close(fd);
        return bOk;
    }
    return true;
}

// Undoes both measures of MakeUnwritable. The immutable flag must go first, since chmod is refused
// while it is set; until then the temporary folder can't be removed either.
void MakeWritable(const char* pszPath) {
    const int fd = open(pszPath, O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
    chmod(pszPath, 0644);
}

// Open succeeds on the unwritable archive, so the refusal has to come from CopyFrom. It must come
// at the call for both ways of storing: 100 bytes exceed abcd's room of 16 and would wait for the
// rebuild, 8 bytes fit efgh's 40 and would be written at once.
TEST(ArchiveFaults, CopyIntoAnArchiveThatMayNotBeWrittenIsRefused) {
    CTempDir dir;
    const FshBytes original = TwoPictures();
    ASSERT_TRUE(WriteFshBytes("a.fsh", original));
    FshFixture src;
    src.entries = {{"big", {}, FshPicture(100, 7)}};
    ASSERT_TRUE(WriteFshBytes("src.fsh", BuildFsh(src)));
    if (!MakeUnwritable("a.fsh")) GTEST_SKIP() << "no way to make a file unwritable here";
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        EXPECT_FALSE(fsh.CopyFrom("src.fsh", "abcd", 16, 100));  // queued before: too large for abcd
        EXPECT_FALSE(fsh.CopyFrom("src.fsh", "efgh", 16, 8));    // in place
    }
    // Has to happen before dir is destroyed, which deletes the file.
    MakeWritable("a.fsh");
    EXPECT_EQ(ReadFileBytes("a.fsh"), original);
    EXPECT_EQ(capture.Text(), "ERROR: Can't open a.fsh for writing\r\nERROR: Can't open a.fsh for writing\r\n");
}
#endif

}  // namespace
