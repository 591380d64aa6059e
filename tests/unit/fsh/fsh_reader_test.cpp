/*
 * Checks how CFshFile reads an archive: the bytes are built from a fixture or taken from a sample,
 * written to a file and opened, and the entries are then compared with expected values. Expected
 * sizes come from worked tables and from a slow second form of the size rule that random
 * directories are run against. Refusals are checked through the return value, the captured report
 * text and the empty state left in the object. One test also changes an archive and reads the
 * result back. Tests that need the sample archives skip themselves where those are absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "fsh/fsh_file.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// The size rule spelled out as a brute force over all pairs: the smallest positive difference to another
// offset that is below the archive size, else archive size - offset (64-bit, clamped to 32 bits).
int32_t ReferenceRoom(const std::vector<int32_t>& offsets, int32_t nArchiveSize, size_t i) {
    // -1 stands for "no candidate yet"; it cannot clash with a real one, because accepted
    // differences are greater than zero.
    int64_t best = -1;
    for (int32_t other : offsets) {
        // The subtraction needs 64 bits: the wide rounds draw offsets from the whole 32-bit range,
        // so two of them can lie almost 2^32 apart.
        const int64_t d = static_cast<int64_t>(other) - offsets[i];
        // With archive size 50 and offsets 10 and 70, the difference 60 is not below 50, so entry
        // 0 finds no neighbour and falls back to 50 - 10 = 40. Equal offsets give 0 and are passed
        // over, as is the entry itself.
        if (d > 0 && d < nArchiveSize && (best < 0 || d < best)) best = d;
    }
    // This may be zero or negative, for an offset at or past the archive size: size 0 and offset
    // 24 give -24.
    if (best < 0) best = static_cast<int64_t>(nArchiveSize) - offsets[i];
    return static_cast<int32_t>(std::clamp<int64_t>(best, INT32_MIN, INT32_MAX));
}

// Describes a directory whose offsets and archive size are given outright, with empty pictures, so
// the header may contradict the file's real length. A negative size keeps its bit pattern through
// the unsigned field. The IDs run from e0 upwards and stay within four characters for the twelve
// entries used at most.
FshFixture Directory(int32_t nArchiveSize, const std::vector<int32_t>& offsets) {
    FshFixture f;
    f.archiveSize = static_cast<uint32_t>(nArchiveSize);
    for (size_t i = 0; i < offsets.size(); ++i) f.entries.push_back({"e" + std::to_string(i), offsets[i], {}});
    return f;
}

// Takes the sizes stored in the entries, in directory order, so that they can be compared apart
// from what GetRoom returns.
std::vector<int32_t> SizesOf(const CFshFile& fsh) {
    std::vector<int32_t> sizes;
    for (int i = 0; i < fsh.GetCount(); ++i) sizes.push_back(fsh.GetEntry(i)->m_nSize);
    return sizes;
}

// The first case shows that directory order does not matter: 32 is bounded by 500, the third
// entry, giving 468; 500 is bounded by 1000, giving 500; and 1000, the greatest, gets 2000 - 1000
// = 1000.
TEST(FshSizes, FollowTheNearestGreaterOffset) {
    CTempDir dir;
    struct Case {
        int32_t nArchiveSize;
        std::vector<int32_t> offsets;
        std::vector<int32_t> sizes;
    };
    const Case cases[] = {
        {2000, {32, 1000, 500}, {468, 1000, 500}},
        // Equal offsets share the distance to the next greater one; the greatest runs to the archive size.
        {100, {40, 40, 60}, {20, 20, 40}},
        {100, {40, 40}, {60, 60}},
        // Offsets at or past the archive size still bound the pictures before them; the last gets S - O.
        {100, {40, 100, 150}, {60, 50, -50}},
        {100, {40, 100}, {60, 0}},
        // A distance not below the archive size does not count.
        {50, {10, 70}, {40, -20}},
        {0, {24, 30}, {-24, -30}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFshBytes("a.fsh", BuildFsh(Directory(c.nArchiveSize, c.offsets))));
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeRead));
        EXPECT_EQ(SizesOf(fsh), c.sizes) << "archive size " << c.nArchiveSize;
        // The size stored in the entry and the one GetRoom returns must agree, negative values
        // included.
        for (int i = 0; i < fsh.GetCount(); ++i) EXPECT_EQ(fsh.GetRoom(i), c.sizes[static_cast<size_t>(i)]);
    }
}

TEST(FshSizes, MatchTheBruteForceRuleOnRandomDirectories) {
    CTempDir dir;
    // A fixed seed repeats the same directories on each run, so the round number in a failure
    // message is enough to find the case again. Adding or moving a draw changes the rounds after
    // it.
    std::mt19937 random(20011);
    for (int round = 0; round < 300; ++round) {
        const size_t n = 1 + random() % 12;
        // Small ranges make equal offsets, offsets past the end and negative ones common.
        const bool bWide = round % 10 == 0;
        auto pick = [&]() -> int32_t {
            // Full 32-bit values reach the ends of the range, where a difference no longer fits 32
            // bits and the clamp in ReferenceRoom takes effect.
            if (bWide) return static_cast<int32_t>(random());
            // Gives -40 to 119. The cast comes first so that the subtraction is done on signed
            // values.
            return static_cast<int32_t>(random() % 160) - 40;
        };
        std::vector<int32_t> offsets(n);
        for (int32_t& o : offsets) o = pick();
        // The narrow size runs from -10 to 129, so it is sometimes zero or negative and often
        // smaller than some of the offsets.
        const int32_t nArchiveSize = bWide ? static_cast<int32_t>(random()) : static_cast<int32_t>(random() % 140) - 10;
        ASSERT_TRUE(WriteFshBytes("r.fsh", BuildFsh(Directory(nArchiveSize, offsets))));
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("r.fsh", kFshModeRead));
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(fsh.GetRoom(static_cast<int>(i)), ReferenceRoom(offsets, nArchiveSize, i))
                << "round " << round << " entry " << i;
    }
}

// Each bad archive differs from the good one in a single respect or is a short byte string of its
// own. A refusal must produce exactly one report line and leave the object closed, with no entries
// and a zero header.
TEST(FshOpen, RefusesWhatIsNotACompleteArchive) {
    CTempDir dir;
    FshFixture two;
    // Two records end the directory at 16 + 2 * 8 = 32; two pictures of 8 bytes bring the file to
    // 48.
    two.entries = {{"abcd", {}, FshPicture(8, 1)}, {"efgh", {}, FshPicture(8, 2)}};
    const FshBytes good = BuildFsh(two);

    FshBytes lowerMagic = good;
    std::memcpy(lowerMagic.data(), "shpi", 4);
    FshBytes otherMagic = good;
    std::memcpy(otherMagic.data(), "SHPS", 4);
    FshBytes compressed = {0x10, 0xFB, 0x09, 0x32, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Keeps 28 bytes: the header, the first record and half of the second, while the count still
    // says 2.
    FshBytes oneRecordShort(good.begin(), good.begin() + 16 + 8 + 4);
    FshBytes lyingCount = good;
    // The picture bytes count towards the room after the header: 48 - 16 = 32 bytes would hold
    // four records, so 5 is the smallest count that runs past the end of the file.
    FshPutLe32(lyingCount, 8, 5);  // 40 bytes of records, 32 in the file
    FshBytes negativeCount = good;
    // Read as a signed 32-bit number this is -1, which a check for "too many records" alone would
    // let through.
    FshPutLe32(negativeCount, 8, 0xFFFFFFFFu);
    FshBytes hugeCount = good;
    // At 8 bytes a record this needs 17179869176 bytes, a product that overflows 32 bits; the size
    // check must not be fooled by the wrapped value.
    FshPutLe32(hugeCount, 8, 0x7FFFFFFFu);
    // Nine bytes hold one byte of the count field, which begins at byte 8. Unlike a header cut
    // before that byte, this one does not pass as an empty archive.
    FshBytes shortHeader = {'S', 'H', 'P', 'I', 0, 0, 0, 0, 1};

    const std::pair<const char*, FshBytes> refused[] = {
        {"lower magic", lowerMagic},   {"other magic", otherMagic},       {"compressed", compressed},
        {"short directory", oneRecordShort}, {"lying count", lyingCount}, {"negative count", negativeCount},
        {"huge count", hugeCount},     {"count in a short header", shortHeader},
    };
    for (const auto& c : refused) {
        ASSERT_TRUE(WriteFshBytes("bad.fsh", c.second));
        // A new capture for each case, made before Open, so that the text compared below is this
        // case's line and nothing else.
        CReportCapture capture(g_fshReport);
        CFshFile fsh;
        EXPECT_FALSE(fsh.Open("bad.fsh", kFshModeRead)) << c.first;
        EXPECT_EQ(capture.Text(), "bad.fsh is not a valid FSH file\r\n") << c.first;
        EXPECT_FALSE(fsh.IsOpen());
        EXPECT_EQ(fsh.GetCount(), 0);
        EXPECT_EQ(fsh.GetHeader().m_nCount, 0) << "header left zero";
    }

    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    EXPECT_FALSE(fsh.Open("missing.fsh", kFshModeRead));
    EXPECT_FALSE(fsh.Open(nullptr, kFshModeRead));
    // bad.fsh still exists from the loop above, but mode 0 asks for no kind of access, and Open
    // must return false for that too.
    EXPECT_FALSE(fsh.Open("bad.fsh", 0));
    EXPECT_FALSE(fsh.Open(std::string(300, 'x').c_str(), kFshModeRead));
    const std::string text = capture.Text();
    // The first report is 36 characters long with its line end. The 37th, "E", shows that the next
    // report follows directly, without a blank line or other text between them.
    EXPECT_EQ(text.substr(0, 37), "Can't open missing.fsh for reading\r\nE");
    EXPECT_NE(text.find("ERROR: Path too long"), std::string::npos) << text;
}

// Cut at every byte, an archive opens only with its whole directory (or, cut before any byte of the count field,
// as the empty archive that the magic alone is); anything else is the not-valid line, never a crash.
TEST(FshOpen, TruncatedAnywhereOpensOnlyWithItsWholeDirectory) {
    CTempDir dir;
    FshFixture three;
    three.entries = {{"abcd", {}, FshPicture(8, 1)}, {"efgh", {}, FshPicture(5, 2)}, {"last", {}, FshPicture(9, 3)}};
    const FshBytes whole = BuildFsh(three);
    // Three records after the 16-byte header end at byte 40. Cuts from 40 on must open even though
    // picture bytes are missing: Open needs the directory, not the pictures.
    const size_t nDirectoryEnd = 16 + 3 * 8;
    // The upper bound is inclusive, so the last round opens the uncut file.
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(WriteFshBytes("cut.fsh", FshBytes(whole.begin(), whole.begin() + static_cast<long>(cut))));
        const bool bWhole = cut >= nDirectoryEnd;
        const bool bMagicOnly = cut >= 4 && cut <= 8;  // the count's bytes are all missing, so it reads as 0
        CReportCapture capture(g_fshReport);
        CFshFile fsh;
        EXPECT_EQ(fsh.Open("cut.fsh", kFshModeRead), bWhole || bMagicOnly);
        if (bWhole) {
            ASSERT_EQ(fsh.GetCount(), 3);
            EXPECT_STREQ(fsh.GetEntry(2)->m_szId, "last");
            // The last picture is 9 bytes long and ends the archive, so its offset is the full
            // size less 9. It comes from the directory and is the same for a cut that removed the
            // picture.
            EXPECT_EQ(fsh.GetEntry(2)->m_nOffset, static_cast<int32_t>(whole.size() - 9));
        } else if (bMagicOnly) {
            EXPECT_EQ(fsh.GetCount(), 0);
        } else {
            EXPECT_EQ(capture.Text(), "cut.fsh is not a valid FSH file\r\n");
            EXPECT_EQ(fsh.GetCount(), 0);
        }
    }
}

TEST(FshOpen, AcceptsMinimalArchivesAndKeepsTheHeader) {
    CTempDir dir;
    CFshFile fsh;
    ASSERT_TRUE(WriteFshBytes("magic.fsh", {'S', 'H', 'P', 'I'}));
    ASSERT_TRUE(fsh.Open("magic.fsh", kFshModeRead));
    EXPECT_EQ(fsh.GetCount(), 0);
    EXPECT_EQ(fsh.FindMatch("*", 0), -1);

    FshFixture f;
    f.dirId = "\x01zz!";
    f.entries = {{"ab", {}, FshPicture(10, 3)}};
    ASSERT_TRUE(WriteFshBytes("one.fsh", BuildFsh(f)));
    // The object still holds magic.fsh here; opening a second archive without Close must replace
    // the first one's state.
    ASSERT_TRUE(fsh.Open("one.fsh", kFshModeExport));
    EXPECT_EQ(std::memcmp(fsh.GetHeader().m_achDirId, "\x01zz!", 4), 0);
    // 16 bytes of header, 8 for the one record and 10 for the picture make 34. The picture
    // therefore starts at 24 and its room is 34 - 24 = 10.
    EXPECT_EQ(fsh.GetHeader().m_nArchiveSize, 34);
    EXPECT_STREQ(fsh.GetEntry(0)->m_szId, "ab");
    EXPECT_EQ(fsh.GetEntry(0)->m_nOffset, 24);
    EXPECT_EQ(fsh.GetRoom(0), 10);
    EXPECT_EQ(fsh.GetRoom(1), -1);
    EXPECT_EQ(fsh.GetEntry(-1), nullptr);
    EXPECT_EQ(fsh.GetEntry(1), nullptr);

    // Close must also clear the directory and the header: lookups that succeeded above now return
    // -1, and the archive size reads 0.
    fsh.Close();
    EXPECT_FALSE(fsh.IsOpen());
    EXPECT_EQ(fsh.FindId("ab"), -1);
    EXPECT_EQ(fsh.GetRoom(0), -1);
    EXPECT_EQ(fsh.GetHeader().m_nArchiveSize, 0);
}

// Contrasts the two lookups over one directory. FindId wants the whole ID, ignoring case and what
// follows the fourth character; FindMatch accepts an ID that merely begins with the pattern.
TEST(FshLookup, FindIdAndFindMatch) {
    CTempDir dir;
    FshFixture f;
    for (const char* id : {"abcd", "AB12", "a", "aXc9", "ab", "zz"}) f.entries.push_back({id, {}, FshPicture(4, 0)});
    ASSERT_TRUE(WriteFshBytes("ids.fsh", BuildFsh(f)));
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("ids.fsh", kFshModeRead));

    struct IdCase { const char* id; int index; };
    // "ab" must give 4, past "abcd" and "AB12", which only start with it, and "abc" finds nothing.
    // "abcdXY" is cut to "abcd" and gives 0.
    const IdCase ids[] = {{"abcd", 0}, {"ABCD", 0}, {"abcdXY", 0}, {"ab12", 1}, {"ab", 4}, {"A", 2},
                          {"zz", 5}, {"z", -1}, {"abc", -1}, {"", -1}};
    for (const IdCase& c : ids) EXPECT_EQ(fsh.FindId(c.id), c.index) << c.id;
    EXPECT_EQ(fsh.FindId(nullptr), -1);

    // Collects the matches the way a caller walks them, restarting one past the last hit.
    // Restarting at the hit itself would return it again and loop forever.
    auto all = [&](const char* pattern, int start) {
        std::vector<int> found;
        for (int i = fsh.FindMatch(pattern, start); i != -1; i = fsh.FindMatch(pattern, i + 1)) found.push_back(i);
        return found;
    };
    struct MatchCase { const char* pattern; std::vector<int> found; };
    const MatchCase matches[] = {
        {"*", {0, 1, 2, 3, 4, 5}},  {"*.*", {0, 1, 2, 3, 4, 5}}, {"", {0, 1, 2, 3, 4, 5}},
        {"?", {0, 1, 2, 3, 4, 5}},  {"ab", {0, 1, 4}},           {"a?c", {0, 3}},
        {"abcdXY", {0}},            {"A*", {0, 1, 2, 3, 4}},     {"a???", {0, 1, 2, 3, 4}},
        {"?b", {0, 1, 4}},          {"x", {}},
    };
    for (const MatchCase& c : matches) EXPECT_EQ(all(c.pattern, 0), c.found) << c.pattern;
    EXPECT_EQ(all("ab", 1), (std::vector<int>{1, 4}));
    EXPECT_EQ(fsh.FindMatch("*", 6), -1);
    // A negative start counts as 0, while a start at the entry count, 6, is simply past the last
    // match.
    EXPECT_EQ(fsh.FindMatch("*", -3), 0);
    EXPECT_EQ(fsh.FindMatch(nullptr, 0), -1);
}

// Real archives: the IDs, offsets and derived sizes written down for each sample, and the files that must be
// refused.
TEST(FshSamples, OpenAsDocumented) {
    const std::string base = FSH_TESTDATA_DIR;
    if (!FileExistsAt(base + "/GTITLE.FSH")) GTEST_SKIP() << "sample archives not present";
    struct Entry { const char* id; int32_t offset; int32_t size; };
    struct Sample { const char* name; int32_t nArchiveSize; std::vector<Entry> entries; };
    // The sizes follow from the offsets: for GTITLE.FSH 307768 - 544 = 307224 and 308552 - 307768
    // = 784. First offsets such as 112 and 544 lie beyond the directory's end, so a gap there is
    // allowed.
    const Sample samples[] = {
        {"0x7f.fsh", 64, {{"0000", 32, 32}}},
        {"0x7b.fsh", 5008, {{"0000", 112, 4896}}},
        {"GTITLE.FSH", 308552, {{"bgnd", 544, 307224}, {"!pal", 307768, 784}}},
    };
    for (const Sample& s : samples) {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open((base + "/" + s.name).c_str(), kFshModeRead)) << s.name;
        EXPECT_EQ(fsh.GetHeader().m_nArchiveSize, s.nArchiveSize) << s.name;
        ASSERT_EQ(fsh.GetCount(), static_cast<int>(s.entries.size())) << s.name;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            const FshEntry* e = fsh.GetEntry(static_cast<int>(i));
            EXPECT_STREQ(e->m_szId, s.entries[i].id) << s.name;
            EXPECT_EQ(e->m_nOffset, s.entries[i].offset) << s.name;
            EXPECT_EQ(e->m_nSize, s.entries[i].size) << s.name;
        }
    }
    CReportCapture capture(g_fshReport);
    for (const char* name : {"tr060_8.qfs", "FLEX16.SSH", "index.fsh"}) {
        CFshFile fsh;
        EXPECT_FALSE(fsh.Open((base + "/" + name).c_str(), kFshModeRead)) << name;
    }
    EXPECT_NE(capture.Text().find("index.fsh is not a valid FSH file\r\n"), std::string::npos);
}

TEST(FshSamples, SpacePaddedIdIsNotTheShortId) {
    const std::string base = FSH_TESTDATA_DIR;
    if (!FileExistsAt(base + "/FLEX16.SSH")) GTEST_SKIP() << "sample archives not present";
    CTempDir dir;
    FshBytes bytes = ReadFileBytes(base + "/FLEX16.SSH");
    ASSERT_GE(bytes.size(), 4u);
    // This file is refused under its own magic in the test above; with these four bytes replaced
    // it opens, which gives a real directory with a space-padded ID.
    std::memcpy(bytes.data(), "SHPI", 4);
    ASSERT_TRUE(WriteFshBytes("flex.fsh", bytes));
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("flex.fsh", kFshModeRead));
    EXPECT_EQ(fsh.FindId("obj"), -1);
    EXPECT_EQ(fsh.FindId("obj "), 0);
    EXPECT_EQ(fsh.GetRoom(0), 6144);
}

// A rebuild of a real archive keeps every picture's bytes; the unindexed run before the first picture goes.
TEST(FshSamples, RebuildKeepsEveryPicture) {
    const std::string base = FSH_TESTDATA_DIR;
    if (!FileExistsAt(base + "/GTITLE.FSH")) GTEST_SKIP() << "sample archives not present";
    CTempDir dir;
    const FshBytes original = ReadFileBytes(base + "/GTITLE.FSH");
    ASSERT_TRUE(WriteFshBytes("g.fsh", original));
    WriteFileBytes("new", FshPicture(5, 1));
    {
        // The block ends this object's life before g.fsh is read back, so the bytes compared below
        // are what it leaves on disk.
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("g.fsh", kFshModeModify));
        // No ID is passed; the entry takes the file's name, as the check for "new" at the end
        // shows.
        EXPECT_TRUE(fsh.Import("new", nullptr));
    }
    const FshBytes rebuilt = ReadFileBytes("g.fsh");
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("g.fsh", kFshModeRead));
    ASSERT_EQ(fsh.GetCount(), 3);
    struct Kept { int index; size_t from; size_t size; };
    for (const Kept& k : {Kept{0, 544, 307224}, Kept{1, 307768, 784}}) {
        const FshEntry* e = fsh.GetEntry(k.index);
        EXPECT_EQ(e->m_nOffset % 8, 0);
        // Must stop the test when it fails, since the comparison below would otherwise read past
        // the end of the rebuilt bytes.
        ASSERT_LE(static_cast<size_t>(e->m_nOffset) + k.size, rebuilt.size());
        EXPECT_TRUE(std::equal(original.begin() + static_cast<long>(k.from),
                               original.begin() + static_cast<long>(k.from + k.size),
                               rebuilt.begin() + e->m_nOffset))
            << e->m_szId;
    }
    // Three records now end the directory at 16 + 3 * 8 = 40, and the first picture follows at
    // once. Before, two records ended at 32 and the picture began at 544, which leaves the 512
    // bytes.
    EXPECT_EQ(fsh.GetEntry(0)->m_nOffset, 40) << "the 512-byte run before the first picture is not kept";
    EXPECT_STREQ(fsh.GetEntry(2)->m_szId, "new");
    EXPECT_EQ(std::memcmp(fsh.GetHeader().m_achDirId, "GIMX", 4), 0);
}

}  // namespace
