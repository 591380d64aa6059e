// record_args: a stand-in for the programs and command interpreters that scripts start. It appends what it
// was started with to a record file, optionally waits, and exits with a chosen code.
//
// Environment:
//   KICKORA_RECORD           file to append to (created when missing); without it nothing is recorded
//   KICKORA_RECORD_DELAY_MS  milliseconds to wait after recording, before exiting (default 0)
//   KICKORA_RECORD_EXIT      exit code (default 0)
//
// Each start appends one block of lines, each ending in LF, and after the wait one more line:
//   cwd <current folder>
//   arg <argument>        one line per argument, argv[1] first
//   exit <code>           written just before exiting, so a test sees whether its caller waited
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void Append(const char* pszRecord, const std::string& text) {
    if (!pszRecord || !*pszRecord) return;
    // One write, so blocks of programs that run at the same time do not interleave.
    if (FILE* pFile = std::fopen(pszRecord, "ab")) {
        std::fwrite(text.data(), 1, text.size(), pFile);
        std::fclose(pFile);
    }
}

long EnvNumber(const char* pszName, long nDefault) {
    const char* pszValue = std::getenv(pszName);
    return pszValue && *pszValue ? std::strtol(pszValue, nullptr, 10) : nDefault;
}

}  // namespace

int main(int argc, char** argv) {
    const char* pszRecord = std::getenv("KICKORA_RECORD");
    std::string block = "cwd " + std::filesystem::current_path().string() + "\n";
    for (int i = 1; i < argc; ++i) block += std::string("arg ") + argv[i] + "\n";
    Append(pszRecord, block);
    const long nDelay = EnvNumber("KICKORA_RECORD_DELAY_MS", 0);
    if (nDelay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nDelay));
    const long nExit = EnvNumber("KICKORA_RECORD_EXIT", 0);
    Append(pszRecord, "exit " + std::to_string(nExit) + "\n");
    return static_cast<int>(nExit);
}
