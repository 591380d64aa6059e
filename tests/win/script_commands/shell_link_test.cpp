// Real shortcuts on the prefix's desktop, read back through the shell link object.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "platform/shell_link.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ShellFoldersDesktop() {
    HKEY hKey = nullptr;
    char buf[MAX_PATH] = "";
    DWORD cb = sizeof(buf);
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, &hKey) == ERROR_SUCCESS) {
        RegQueryValueExA(hKey, "Desktop", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &cb);
        RegCloseKey(hKey);
    }
    return buf;
}

struct LinkValues {
    std::string target;
    std::string workDir;
    std::string arguments;
};

bool LoadLink(const std::string& file, LinkValues& out) {
    WCHAR wsz[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wsz, MAX_PATH);
    const HRESULT hrInit = CoInitialize(nullptr);
    bool bLoaded = false;
    IShellLinkA* pLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&pLink)))) {
        IPersistFile* pFile = nullptr;
        if (SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile)))) {
            if (SUCCEEDED(pFile->Load(wsz, STGM_READ))) {
                char buf[MAX_PATH];
                pLink->GetPath(buf, MAX_PATH, nullptr, SLGP_RAWPATH);
                out.target = buf;
                pLink->GetWorkingDirectory(buf, MAX_PATH);
                out.workDir = buf;
                pLink->GetArguments(buf, MAX_PATH);
                out.arguments = buf;
                bLoaded = true;
            }
            pFile->Release();
        }
        pLink->Release();
    }
    if (SUCCEEDED(hrInit)) CoUninitialize();
    return bLoaded;
}

TEST(ShellLink, DesktopFolderComesFromShellFolders) {
    const std::string expected = ShellFoldersDesktop();
    ASSERT_FALSE(expected.empty());
    char buf[260];
    ASSERT_TRUE(PlatGetDesktopFolder(buf, sizeof(buf)));
    EXPECT_EQ(buf, expected);
    char tiny[4];
    EXPECT_FALSE(PlatGetDesktopFolder(tiny, sizeof(tiny)));
}

TEST(ShellLink, WritesALinkFileThatLoadsBackAndIsReplaced) {
    CTempDir dir;
    const std::string target = dir.Path() + "\\tools\\viewer.exe";
    const std::string workDir = dir.Path() + "\\tools";
    char desktop[260];
    ASSERT_TRUE(PlatGetDesktopFolder(desktop, sizeof(desktop)));
    const std::string link = std::string(desktop) + "\\KickoraTestViewer" + std::to_string(GetCurrentProcessId());
    const std::string file = link + ".lnk";
    DeleteFileA(file.c_str());

    ASSERT_TRUE(PlatCreateShortcut(link.c_str(), "C:\\elsewhere\\old.exe", "C:\\elsewhere"));
    ASSERT_TRUE(PlatCreateShortcut(link.c_str(), target.c_str(), workDir.c_str()));
    const std::vector<unsigned char> bytes = ReadFileBytes(file);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0x4C);
    EXPECT_EQ(bytes[1], 0x00);
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0x00);

    LinkValues values;
    ASSERT_TRUE(LoadLink(file, values));
    EXPECT_EQ(values.target, target);
    EXPECT_EQ(values.workDir, workDir);
    EXPECT_EQ(values.arguments, "");
    EXPECT_TRUE(DeleteFileA(file.c_str()));
}

TEST(ShellLink, NothingIsWrittenIntoAMissingFolder) {
    CTempDir dir;
    const std::string link = dir.Path() + "\\missing\\Viewer";
    EXPECT_FALSE(PlatCreateShortcut(link.c_str(), "C:\\a.exe", "C:\\"));
    EXPECT_FALSE(FileExistsAt(link + ".lnk"));
}

}  // namespace
