// process.cpp: starting programs on posix systems. There is no shell association here: the file must be an
// executable, found by its path, in the current folder (as the Windows shell looks there first) or on PATH.
#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/command_line.h"
#include "platform/posix/posix_path.h"
#include "platform/posix/process_handle.h"

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A relative name is looked for in pszFolder (empty: the current one) and, without a folder part, on PATH.
bool FindExecutable(const std::string& folder, const std::string& file, std::string& found) {
    const std::string local = folder.empty() || file[0] == '/' ? file : folder + "/" + file;
    if (file.find('/') != std::string::npos) {
        found = local;
        return IsExecutableFile(found);
    }
    if (IsExecutableFile(local)) {
        found = folder.empty() ? "./" + file : local;
        return true;
    }
    const char* pszPath = std::getenv("PATH");
    std::string path = pszPath ? pszPath : "";
    size_t nStart = 0;
    for (;;) {
        const size_t nEnd = path.find(':', nStart);
        std::string dir = path.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        if (!dir.empty()) {
            found = dir + "/" + file;
            if (IsExecutableFile(found)) return true;
        }
        if (nEnd == std::string::npos) return false;
        nStart = nEnd + 1;
    }
}

uint32_t ExitCodeOf(int nStatus) {
    if (WIFEXITED(nStatus)) return static_cast<uint32_t>(WEXITSTATUS(nStatus));
    // Killed by a signal: the shell's convention, never the running code.
    return 128u + static_cast<uint32_t>(WTERMSIG(nStatus));
}

}  // namespace

PlatProcess* PlatShellStart(const char* pszFile, const char* pszParams, const char* pszWorkDir, int) {
    if (!pszFile || !*pszFile) return nullptr;
    std::string program;
    if (!FindExecutable(std::string(), ToPosixPath(pszFile), program)) return nullptr;
    const std::string workDir = pszWorkDir && *pszWorkDir ? ToPosixPath(pszWorkDir) : std::string();

    std::vector<std::string> args = SplitCommandLine(pszParams);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    // The child writes its errno here when it cannot change folder or exec; the pipe closes on exec.
    int anPipe[2];
    if (pipe2(anPipe, O_CLOEXEC) != 0) return nullptr;
    const pid_t pid = fork();
    if (pid < 0) {
        close(anPipe[0]);
        close(anPipe[1]);
        return nullptr;
    }
    if (pid == 0) {
        close(anPipe[0]);
        if (workDir.empty() || chdir(workDir.c_str()) == 0) execv(program.c_str(), argv.data());
        const int nError = errno;
        ssize_t nIgnored = write(anPipe[1], &nError, sizeof(nError));
        (void)nIgnored;
        _exit(127);
    }
    close(anPipe[1]);
    int nChildError = 0;
    ssize_t nRead;
    do {
        nRead = read(anPipe[0], &nChildError, sizeof(nChildError));
    } while (nRead < 0 && errno == EINTR);
    close(anPipe[0]);
    if (nRead > 0) {
        waitpid(pid, nullptr, 0);
        return nullptr;
    }
    return new PlatProcess{pid, false, 0};
}

// There is no system interpreter for batch files here; a test names a stand-in through the variable.
bool PlatGetSystemShell(char* pszPath, size_t nSize) {
    const char* pszValue = std::getenv("ComSpec");
    if (!pszPath || !pszValue || !*pszValue || std::strlen(pszValue) >= nSize) return false;
    std::memcpy(pszPath, pszValue, std::strlen(pszValue) + 1);
    return true;
}

bool PlatCanStart(const char* pszFile, const char* pszFolder) {
    if (!pszFile || !*pszFile) return false;
    std::string program;
    return FindExecutable(pszFolder ? ToPosixPath(pszFolder) : std::string(), ToPosixPath(pszFile), program);
}

uint32_t PlatGetExitCode(PlatProcess* pProcess) {
    if (!pProcess) return 0;
    if (!pProcess->bExited) {
        int nStatus = 0;
        const pid_t result = waitpid(pProcess->pid, &nStatus, WNOHANG);
        if (result == 0) return kStillActive;
        pProcess->bExited = true;
        pProcess->nExitCode = result == pProcess->pid ? ExitCodeOf(nStatus) : 0;
    }
    return pProcess->nExitCode;
}

void PlatCloseProcess(PlatProcess* pProcess) {
    if (!pProcess) return;
    if (!pProcess->bExited && PlatGetExitCode(pProcess) == kStillActive) {
        // The program keeps running; someone must collect it when it ends, or it stays a zombie.
        const pid_t pid = pProcess->pid;
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    }
    delete pProcess;
}

void PlatSleep(int nMilliseconds) {
    if (nMilliseconds <= 0) return;
    struct timespec delay = {nMilliseconds / 1000, (nMilliseconds % 1000) * 1000000L};
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}
