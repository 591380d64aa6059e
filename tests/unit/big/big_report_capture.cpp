/*
 * Redirects the BIG report output for the lifetime of one object. The constructor registers it as
 * log list and, in console style, sends the lines to a file that Printed splits up again and
 * Logged filters. The destructor sets Gui style and a null log list, not the earlier values, so
 * captures must not be nested.
 */
#include "tests/unit/big/big_report_capture.h"

#include <cstdio>

#include "big/big_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {
const char kCaptureFolder[] = "_report";
const char kCaptureFile[] = "_report/lines.txt";
}  // namespace

CBigReportCapture::CBigReportCapture(bool bConsole) : m_bConsole(bConsole) {
    g_pBigLog = this;
    if (!bConsole) {
        SetBigReportStyle(BigReportStyle::Gui);
        return;
    }
    PlatMakeDir(kCaptureFolder);
    // Binary mode keeps the line ends as written, which Printed relies on.
    FILE* pFile = PlatOpenFile(kCaptureFile, "wb");
    m_pFile = pFile;
    SetBigReportStyle(BigReportStyle::Console, pFile);
}

CBigReportCapture::~CBigReportCapture() {
    // The style is reset before the stream is closed, so no report can reach a closed file.
    SetBigReportStyle(BigReportStyle::Gui);
    g_pBigLog = nullptr;
    if (m_pFile) std::fclose(static_cast<FILE*>(m_pFile));
}

std::vector<std::string> CBigReportCapture::Printed() const {
    std::vector<std::string> lines;
    const std::vector<unsigned char> bytes = ReadFileBytes(kCaptureFile);
    std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A last line without its ending is marked, not dropped: "a\r\nb" gives "a" and "b<no CR LF>".
    if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

std::vector<std::string> CBigReportCapture::Logged() const {
    if (!m_bConsole) return m_logged;
    std::vector<std::string> flagged;
    for (const std::string& line : Printed()) {
        if (line.rfind("ERROR: ", 0) == 0) flagged.push_back(line.substr(7));
    }
    return flagged;
}
