// bench_reference RECIPE LITERALS ARCHIVE: a rebuild done the plainest way Win32 allows, to measure ours against
// under Wine. The recipe (written by the bench from a rebuild of ours) lists the new archive's bytes in order:
// "L n" takes the next n bytes of LITERALS (the new directory, padding, the new entry), "A offset n" copies n
// bytes of the old ARCHIVE. The program writes them through one handle and a 1 MiB buffer beside the archive,
// flushes the file to disk and replaces the archive with it in one step, as a rebuild must.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kBuffer = 1 << 20;

struct Output {
    HANDLE hFile;
    std::vector<char> buffer = std::vector<char>(kBuffer);
    DWORD nUsed = 0;
    bool bOk = true;

    bool Flush() {
        DWORD nWritten = 0;
        bOk = bOk && (nUsed == 0 || (WriteFile(hFile, buffer.data(), nUsed, &nWritten, nullptr) && nWritten == nUsed));
        nUsed = 0;
        return bOk;
    }
    // Room for at least one byte.
    char* Room(DWORD* pnRoom) {
        if (nUsed == kBuffer) Flush();
        *pnRoom = kBuffer - nUsed;
        return buffer.data() + nUsed;
    }
};

bool ReadWhole(const char* pszPath, std::string* pBytes) {
    FILE* pFile = std::fopen(pszPath, "rb");
    if (!pFile) return false;
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof(chunk), pFile)) > 0;) pBytes->append(chunk, n);
    const bool bOk = !std::ferror(pFile);
    std::fclose(pFile);
    return bOk;
}

// n bytes of the archive from nOffset into the output; a seek only where the last read (at nAt) did not end.
bool CopyArchive(HANDLE hArchive, long long nAt, long long nOffset, long long n, Output& out) {
    if (nAt != nOffset) {
        LARGE_INTEGER pos;
        pos.QuadPart = nOffset;
        if (!SetFilePointerEx(hArchive, pos, nullptr, FILE_BEGIN)) return false;
    }
    while (n > 0) {
        DWORD nRoom = 0;
        char* p = out.Room(&nRoom);
        const DWORD nAsk = n < nRoom ? static_cast<DWORD>(n) : nRoom;
        DWORD nGot = 0;
        if (!ReadFile(hArchive, p, nAsk, &nGot, nullptr) || nGot != nAsk) return false;
        out.nUsed += nGot;
        n -= nGot;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_reference RECIPE LITERALS ARCHIVE\n");
        return 2;
    }
    std::string recipe, literals;
    if (!ReadWhole(argv[1], &recipe) || !ReadWhole(argv[2], &literals)) return 1;
    const std::string temp = std::string(argv[3]) + ".reference.tmp";
    HANDLE hArchive =
        CreateFileA(argv[3], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    Output out;
    out.hFile = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hArchive == INVALID_HANDLE_VALUE || out.hFile == INVALID_HANDLE_VALUE) return 1;

    bool bOk = true;
    size_t nLiteral = 0;
    long long nAt = 0;
    for (const char* p = recipe.c_str(); bOk && *p;) {
        char kind = 0;
        long long nOffset = 0, n = 0;
        int nUsed = 0;
        if (std::sscanf(p, " %c%n", &kind, &nUsed) != 1) break;
        p += nUsed;
        if (kind == 'A' && std::sscanf(p, "%lld %lld%n", &nOffset, &n, &nUsed) == 2) {
            bOk = CopyArchive(hArchive, nAt, nOffset, n, out);
            nAt = nOffset + n;
        } else if (kind == 'L' && std::sscanf(p, "%lld%n", &n, &nUsed) == 1 && n >= 0 &&
                   nLiteral + static_cast<size_t>(n) <= literals.size()) {
            for (long long nLeft = n; nLeft > 0;) {
                DWORD nRoom = 0;
                char* pRoom = out.Room(&nRoom);
                const DWORD nTake = nLeft < nRoom ? static_cast<DWORD>(nLeft) : nRoom;
                std::memcpy(pRoom, literals.data() + nLiteral, nTake);
                out.nUsed += nTake;
                nLiteral += nTake;
                nLeft -= nTake;
            }
        } else {
            bOk = false;
        }
        p += nUsed;
    }
    bOk = bOk && out.Flush() && FlushFileBuffers(out.hFile);
    bOk = CloseHandle(out.hFile) && bOk;
    CloseHandle(hArchive);
    bOk = bOk && MoveFileExA(temp.c_str(), argv[3], MOVEFILE_REPLACE_EXISTING);
    if (!bOk) {
        DeleteFileA(temp.c_str());
        std::fprintf(stderr, "bench_reference: the rebuild failed\n");
        return 1;
    }
    return 0;
}
