// Kickora.log behind the log list: the lines with their date and time, whole lines from any thread, the new file
// at the size limit, and a folder that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/log_file.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {
using Lines = std::vector<std::string>;

// The window's log list, which worker threads reach too.
class CSharedRecorder : public ILogList {
public:
    void AddLine(const char* pszText) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(pszText);
    }
    Lines m_lines;

private:
    std::mutex m_mutex;
};

std::string ReadText(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The file's lines without their CR LF; each must end in one.
Lines FileLines(const std::string& path) {
    const std::string text = ReadText(path);
    Lines lines;
    size_t nStart = 0;
    while (nStart < text.size()) {
        const size_t nEnd = text.find("\r\n", nStart);
        if (nEnd == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF: " << text.substr(nStart);
            break;
        }
        lines.push_back(text.substr(nStart, nEnd - nStart));
        nStart = nEnd + 2;
    }
    return lines;
}

const std::regex kStamp("[0-9]{4}-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] (.*)");

// The text of a file line behind its stamp; "<no stamp>" when the stamp is not there.
std::string Text(const std::string& line) {
    std::smatch match;
    return std::regex_match(line, match, kStamp) ? match[1].str() : "<no stamp> " + line;
}

class LogFile : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(kLangEnglish); }
    std::string LogPath() const { return m_dir.Path() + "\\Kickora.log"; }

    CTempDir m_dir;
    CSharedRecorder m_window;
};

TEST_F(LogFile, EachLineIsAppendedWithItsDateAndTimeAndHandedOnWithoutItsLineEnd) {
    WriteFileText(LogPath(), "2026-12-20 10:00:00 an older run\r\n");
    CLogFile log(&m_window);
    log.SetFolder(m_dir.Path().c_str());
    log.AddLine("Executing: C:\\K\\Teams\\Leeds\\install-h.bat");
    log.AddLine("Error: zz99 not in src.fsh\r\n");
    log.AddLine("a name with\r\na line break inside");
    log.AddLine("");

    EXPECT_EQ(m_window.m_lines, (Lines{"Executing: C:\\K\\Teams\\Leeds\\install-h.bat", "Error: zz99 not in src.fsh",
                                       "a name with\r\na line break inside", ""}));
    const Lines lines = FileLines(LogPath());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "2026-12-20 10:00:00 an older run");
    EXPECT_EQ(Text(lines[1]), "Executing: C:\\K\\Teams\\Leeds\\install-h.bat");
    EXPECT_EQ(Text(lines[2]), "Error: zz99 not in src.fsh");
    // One log line stays one line of the file.
    EXPECT_EQ(Text(lines[3]), "a name with  a line break inside");
    EXPECT_EQ(Text(lines[4]), "");
}

TEST_F(LogFile, WithoutAFolderNoFileIsKeptAndTheLinesGoOn) {
    CLogFile log(&m_window);
    log.SetFolder("");
    log.AddLine("one");
    EXPECT_EQ(m_window.m_lines, Lines{"one"});
    EXPECT_FALSE(PlatFileExists(LogPath().c_str()));
}

// Enough lines that the file reaches its limit while the threads write: a new file is started once, and no
// line is lost or torn on the way.
TEST_F(LogFile, LinesFromSeveralThreadsNeverMix) {
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 1000;
    CLogFile log(&m_window);
    log.SetFolder(m_dir.Path().c_str());
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&log, t] {
            // Long lines make a torn write likely where nothing keeps the writers apart.
            const std::string filler(300, static_cast<char>('a' + t));
            for (int i = 0; i < kLinesEach; ++i)
                log.AddLine(("thread " + std::to_string(t) + " line " + std::to_string(i) + " " + filler).c_str());
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::map<int, int> next;
    const std::regex line("thread ([0-9]) line ([0-9]+) ([a-z])\\3{299}");
    Lines fileLines = FileLines(m_dir.Path() + "\\Kickora.log.1");
    ASSERT_FALSE(fileLines.empty()) << "the file never reached its limit";
    for (const std::string& fileLine : FileLines(LogPath())) fileLines.push_back(fileLine);
    for (const std::string& fileLine : fileLines) {
        std::smatch match;
        const std::string text = Text(fileLine);
        ASSERT_TRUE(std::regex_match(text, match, line)) << fileLine.substr(0, 80);
        const int nThread = std::stoi(match[1].str());
        // Each thread's lines in the order it wrote them.
        EXPECT_EQ(std::stoi(match[2].str()), next[nThread]++) << nThread;
        EXPECT_EQ(match[3].str()[0], 'a' + nThread);
    }
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kLinesEach) << t;
    EXPECT_EQ(m_window.m_lines.size(), static_cast<size_t>(kThreads * kLinesEach));
}

TEST_F(LogFile, AtTheSizeLimitTheFileBecomesTheOldOneAndANewOneStarts) {
    const std::string old = m_dir.Path() + "\\Kickora.log.1";
    WriteFileText(old, "the oldest lines\r\n");
    // Room for a short line, not for the next one.
    const std::string full = std::string(kLogFileLimit - 40, 'x') + "\r\n";
    WriteFileText(LogPath(), full);
    CLogFile log(&m_window);
    log.SetFolder(m_dir.Path().c_str());
    log.AddLine("fits");
    EXPECT_EQ(ReadText(old), "the oldest lines\r\n");
    log.AddLine("this one would take the file past its limit");

    EXPECT_EQ(ReadText(old).substr(0, full.size()), full);
    EXPECT_EQ(Text(FileLines(old).back()), "fits");
    EXPECT_EQ(ReadText(old).size(), full.size() + 20 + 4 + 2);
    const Lines lines = FileLines(LogPath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Text(lines[0]), "this one would take the file past its limit");
    EXPECT_EQ(m_window.m_lines.size(), 2u);
}

// A folder nobody may write into: the immutable flag for root, who may write anywhere else.
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(const std::string& folder) : m_folder(folder) {
        std::string path = folder;
        for (char& c : path)
            if (c == '\\') c = '/';
        m_posixPath = path;
        m_bRoot = std::system("test \"$(id -u)\" = 0") == 0;
        const std::string command = m_bRoot ? "chattr +i '" + path + "' 2>/dev/null" : "chmod 555 '" + path + "'";
        m_bSet = std::system(command.c_str()) == 0;
    }
    ~CReadOnlyFolder() {
        const std::string command =
            m_bRoot ? "chattr -i '" + m_posixPath + "' 2>/dev/null" : "chmod 755 '" + m_posixPath + "'";
        if (m_bSet && std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot make the folder writable again";
    }
    bool IsSet() const { return m_bSet; }

private:
    std::string m_folder;
    std::string m_posixPath;
    bool m_bRoot = false;
    bool m_bSet = false;
};

TEST_F(LogFile, AFolderThatCannotBeWrittenChangesNothingButOneLine) {
    const std::string folder = m_dir.Path() + "\\prog";
    ASSERT_TRUE(PlatMakeDir(folder.c_str()));
    CReadOnlyFolder readOnly(folder);
    if (!readOnly.IsSet()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    CLogFile log(&m_window);
    log.SetFolder(folder.c_str());
    log.AddLine("Fifa 2001 was found in C:\\Games\\FIFA 2001");
    log.AddLine("Last savegame: Slot 3");
    const std::string path = folder + "\\Kickora.log";
    EXPECT_EQ(m_window.m_lines,
              (Lines{"Fifa 2001 was found in C:\\Games\\FIFA 2001",
                     "Error: Can't write the log file, going on without it: " + path, "Last savegame: Slot 3"}));
    EXPECT_FALSE(PlatFileExists(path.c_str()));
}

}  // namespace
