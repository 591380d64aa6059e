// pictor_run.cpp: Pictor's operations, one per run, chosen by the first argument. Every outcome is a printed
// line; nothing is returned, since patch scripts run on whatever happened.
#include "pictor/pictor_run.h"

#include <cinttypes>
#include <cstdio>

#include "common/text.h"
#include "fsh/fsh_file.h"
#include "picture_files/picture_files.h"

namespace {

// Turns one command line into one operation on an FSH archive. RunPictor checks the argument
// count, opens the archive in the mode the operation needs and hands over to List, Copy, the
// archive's own methods or the picture helpers. Changes are queued while the archive is open and
// carried out by the rebuild at Close, so whatever a queued picture is read from must last until
// then.
void PrintUsage() {
    std::fputs("Pictor imports, lists or exports pictures from a EA Sports FSH file\r\n", stdout);
    std::fputs(
        "Usage:\r\n"
        "Export: Pictor /e [FSHfile] [SourceID] {Dest file}\n"
        "Import: Pictor /i [FSHfile] [DestID] {Source file}\n"
        "List  : Pictor /l [FSHfile] {ID}\n"
        "Copy  : Pictor /c [DestFSH] [DestID] [SourceFSH] [SourceID]\n"
        "View  : Pictor /v [FSHfile] [SourceID] {Dest file.png}\n"
        "Put   : Pictor /p [FSHfile] [DestID] [Picture file: PNG, BMP or TGA]\n"
        "Sheet : Pictor /s [FSHfile] [Sheet file.png]\n"
        "Notice:\n"
        "There is a limited wildcard support, If you want to use it you have toinclude the ID Pattern in "
        "the file pattern. When you are using wildcards\n"
        "the filepattern is case sensitive to the ID pattern!\n",
        stdout);
}

// An archive that does not open ends the listing before the statistics line; one without a match
// still prints it, with zeros.
void List(CFshFile& archive, const char* pszArchive, const char* pszPattern) {
    if (!archive.Open(pszArchive, kFshModeRead)) return;
    int nCount = 0;
    int64_t nBytes = 0;
    // FindMatch gives the next matching index from a starting point, or -1 at the end; starting
    // again at i + 1 keeps the same entry from being found twice.
    for (int i = archive.FindMatch(pszPattern, 0); i != -1; i = archive.FindMatch(pszPattern, i + 1)) {
        const FshEntry* pEntry = archive.GetEntry(i);
        std::printf("%8s %10d bytes at 0x%.8X\n", pEntry->m_szId, pEntry->m_nSize,
                    static_cast<unsigned>(pEntry->m_nOffset));
        ++nCount;
        // The total is 64 bits wide because many int sizes are added up.
        nBytes += pEntry->m_nSize;
    }
    std::printf("[-- Statistics: %d files with %" PRId64 " bytes --]\n", nCount, nBytes);
    archive.Close();
}

// Reads argv[2] to argv[5] as destination archive, destination ID, source archive and source ID,
// so the caller must have checked for five arguments.
void Copy(CFshFile& dest, const char* const* argv) {
    const char* pszSourceArchive = argv[4];
    const char* pszSourceId = argv[5];
    if (!dest.Open(argv[2], kFshModeModify)) return;
    CFshFile source;
    if (!source.Open(pszSourceArchive, kFshModeRead)) return;
    // The result of FindId goes straight to GetEntry; a null entry is what reports an unknown ID.
    const FshEntry* pEntry = source.GetEntry(source.FindId(pszSourceId));
    if (!pEntry)
        std::printf("Error: %s not in %s\r\n", pszSourceId, pszSourceArchive);
    else
        dest.CopyFrom(pszSourceArchive, argv[3], pEntry->m_nOffset, pEntry->m_nSize);
    // The destination first: a queued picture is read out of the source while it is rebuilt.
    dest.Close();
    source.Close();
}

}  // namespace

void RunPictor(int argc, const char* const* argv) {
    std::fputs("Pictor v0.3\r\n", stdout);

    // The program's own name is not counted, so argv[nArgs] is the last argument.
    const int nArgs = argc - 1;
    // With fewer than two arguments the switch becomes an empty string, which matches no operation
    // and leads to the usage text: "Pictor /l" alone prints it.
    const char* pszSwitch = nArgs >= 2 ? argv[1] : "";
    CFshFile archive;
    if (CompareNoCase(pszSwitch, "/l") == 0) {
        List(archive, argv[2], nArgs >= 3 ? argv[3] : "*.*");
    } else if (CompareNoCase(pszSwitch, "/e") == 0) {
        // The count is tested before Open, so argv[3] is known to exist once the archive is open.
        if (nArgs >= 3 && archive.Open(argv[2], kFshModeExport)) {
            archive.Export(argv[3], nArgs >= 4 ? argv[4] : nullptr);
            archive.Close();
        }
    } else if (CompareNoCase(pszSwitch, "/i") == 0) {
        if (nArgs >= 3 && archive.Open(argv[2], kFshModeModify)) {
            // With four arguments argv[3] is the ID and argv[4] the file; with three, argv[3] is
            // the file and no ID is given. Import takes the file first, the reverse of Export.
            if (nArgs >= 4)
                archive.Import(argv[4], argv[3]);
            else
                archive.Import(argv[3], nullptr);
            archive.Close();
        }
    } else if (CompareNoCase(pszSwitch, "/c") == 0) {
        if (nArgs >= 5) Copy(archive, argv);
    } else if (CompareNoCase(pszSwitch, "/v") == 0) {
        if (nArgs >= 3 && archive.Open(argv[2], kFshModeExport))
            ExportPicturesAsPng(archive, argv[3], nArgs >= 4 ? argv[4] : nullptr);
    } else if (CompareNoCase(pszSwitch, "/p") == 0) {
        if (nArgs >= 4 && archive.Open(argv[2], kFshModeModify)) {
            // The converted picture is read again by the rebuild at Close, so the put outlives the archive's Close.
            CPicturePut put;
            put.Put(archive, argv[3], argv[4]);
            archive.Close();
        }
    } else if (CompareNoCase(pszSwitch, "/s") == 0) {
        if (nArgs >= 3 && archive.Open(argv[2], kFshModeRead)) WriteContactSheet(archive, argv[3]);
    } else {
        PrintUsage();
    }
    std::fflush(stdout);
}
