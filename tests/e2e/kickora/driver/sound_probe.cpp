// sound_probe.cpp: a test-only DLL that records which sound Kickora hands to PlaySoundA. The e2e driver hooks
// Kickora's user interface thread with it (WH_GETMESSAGE), which loads it into Kickora; when it is loaded there,
// it points Kickora's import of PlaySoundA at a recorder, which notes each call and then plays as asked.
//
// File format (the file named by Kickora's environment variable KICKORA_SOUND_PROBE), one line per event:
//   ready                     the recorder is in place
//   wave <size> <fnv-1a>      a wave image from memory: its size in bytes and its 32-bit FNV-1a hash, in hex
//   file <name>               a wave file by name
//   stop                      a call that stops the sound
#include <windows.h>
// mmsystem.h needs the types of windows.h first.
#include <mmsystem.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
using PlaySoundFn = BOOL(WINAPI*)(LPCSTR, HMODULE, DWORD);
PlaySoundFn g_pRealPlaySound = nullptr;

// A RIFF image tells its own length: "RIFF", the size of what follows, then the rest.
uint32_t RiffSize(const uint8_t* pData) {
    const uint32_t nInner = pData[4] | pData[5] << 8 | pData[6] << 16 | static_cast<uint32_t>(pData[7]) << 24;
    return nInner + 8;
}

uint32_t Fnv1a(const uint8_t* pData, uint32_t nSize) {
    uint32_t nHash = 2166136261u;
    for (uint32_t i = 0; i < nSize; ++i) nHash = (nHash ^ pData[i]) * 16777619u;
    return nHash;
}

void Note(const std::string& line) {
    char szPath[MAX_PATH];
    const DWORD nLen = GetEnvironmentVariableA("KICKORA_SOUND_PROBE", szPath, sizeof(szPath));
    if (nLen == 0 || nLen >= sizeof(szPath)) return;
    FILE* pFile = std::fopen(szPath, "ab");
    if (!pFile) return;
    std::fputs((line + "\n").c_str(), pFile);
    std::fclose(pFile);
}

BOOL WINAPI RecordingPlaySound(LPCSTR pszSound, HMODULE hModule, DWORD nFlags) {
    char szLine[MAX_PATH + 32];
    if (!pszSound) {
        Note("stop");
    } else if (nFlags & SND_MEMORY) {
        const uint8_t* pData = reinterpret_cast<const uint8_t*>(pszSound);
        const uint32_t nSize = std::memcmp(pData, "RIFF", 4) == 0 ? RiffSize(pData) : 0;
        std::snprintf(szLine, sizeof(szLine), "wave %lu %08lx", static_cast<unsigned long>(nSize),
                      static_cast<unsigned long>(Fnv1a(pData, nSize)));
        Note(szLine);
    } else {
        std::snprintf(szLine, sizeof(szLine), "file %s", pszSound);
        Note(szLine);
    }
    return g_pRealPlaySound(pszSound, hModule, nFlags);
}

// Points the program's import of PlaySoundA at the recorder; false when the program does not import it.
bool RedirectImport() {
    HMODULE hWinmm = GetModuleHandleA("winmm.dll");
    g_pRealPlaySound =
        hWinmm ? reinterpret_cast<PlaySoundFn>(reinterpret_cast<void*>(GetProcAddress(hWinmm, "PlaySoundA"))) : nullptr;
    if (!g_pRealPlaySound) return false;
    uint8_t* pBase = reinterpret_cast<uint8_t*>(GetModuleHandleA(nullptr));
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    bool bDone = false;
    for (auto* pImport = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
         imports.VirtualAddress && pImport->Name; ++pImport) {
        for (auto* pThunk = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->FirstThunk); pThunk->u1.Function;
             ++pThunk) {
            if (pThunk->u1.Function != reinterpret_cast<ULONG_PTR>(g_pRealPlaySound)) continue;
            DWORD nOld = 0;
            VirtualProtect(&pThunk->u1.Function, sizeof(pThunk->u1.Function), PAGE_READWRITE, &nOld);
            pThunk->u1.Function = reinterpret_cast<ULONG_PTR>(&RecordingPlaySound);
            VirtualProtect(&pThunk->u1.Function, sizeof(pThunk->u1.Function), nOld, &nOld);
            bDone = true;
        }
    }
    return bDone;
}

// Only inside Kickora: the driver, which loads the DLL too, plays nothing.
bool InKickora() {
    char szPath[MAX_PATH];
    const DWORD nLen = GetModuleFileNameA(nullptr, szPath, sizeof(szPath));
    const char* pszName = "Kickora.exe";
    return nLen >= std::strlen(pszName) && _stricmp(szPath + nLen - std::strlen(pszName), pszName) == 0;
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK SoundProbeHook(int nCode, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD nReason, LPVOID) {
    if (nReason == DLL_PROCESS_ATTACH && InKickora() && RedirectImport()) Note("ready");
    return TRUE;
}
