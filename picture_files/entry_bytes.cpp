// entry_bytes.cpp: reading entries and files for the picture operations.
#include "picture_files/entry_bytes.h"

#include <cstdio>

#include "common/stream_copy.h"
#include "fsh/fsh_file.h"
#include "picture/picture_format.h"
#include "picture/picture_record.h"
#include "platform/files.h"

namespace {

// The size from the entry is checked before ReadEntry is called, so a negative size or one above
// 268435456 bytes (256u << 20) is refused without reading anything.
bool ReadBounded(const CFshFile& archive, int nIndex, std::vector<uint8_t>& bytes) {
    const FshEntry* pEntry = archive.GetEntry(nIndex);
    if (!pEntry || pEntry->m_nSize < 0 || static_cast<size_t>(pEntry->m_nSize) > kMaxPictureBytes) return false;
    return archive.ReadEntry(nIndex, bytes);
}

}  // namespace

// The order of the tests matters: m_shared[0] is looked at only once the vector is known to hold a
// byte. m_shared may keep bytes that are no palette, so the rest of the class goes by m_bShared.
CEntryBytes::CEntryBytes(const CFshFile& archive) : m_archive(archive) {
    const int nShared = archive.FindId(kSharedPaletteId);
    m_bShared =
        nShared >= 0 && ReadBounded(archive, nShared, m_shared) && !m_shared.empty() && IsPaletteCode(m_shared[0]);
}

bool CEntryBytes::Read(int nIndex, std::string& why) {
    if (ReadBounded(m_archive, nIndex, m_record)) return true;
    // The reason is worked out after the failure; an index without an entry also gets the
    // truncated phrase.
    const FshEntry* pEntry = m_archive.GetEntry(nIndex);
    why = pEntry && static_cast<size_t>(pEntry->m_nSize) > kMaxPictureBytes ? "picture record too large to convert"
                                                                            : "Archive is truncated";
    return false;
}

// Hands out pointers into m_record and m_shared, not copies: they hold until the next Read or the
// end of this object.
PictureBytes CEntryBytes::Bytes() const {
    PictureBytes bytes;
    bytes.m_pRecord = m_record.data();
    bytes.m_nRecord = m_record.size();
    if (m_bShared) {
        bytes.m_pShared = m_shared.data();
        bytes.m_nShared = m_shared.size();
    }
    return bytes;
}

bool ReadWholeFile(const char* pszPath, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* pFile = PlatOpenFile(pszPath, "rb");
    if (!pFile) return false;
    int64_t nLength = 0;
    bool bOk = PlatGetFileLength(pFile, &nLength) && nLength >= 0 && static_cast<uint64_t>(nLength) <= kMaxPictureBytes;
    if (bOk) {
        bytes.resize(static_cast<size_t>(nLength));
        // An empty file passes: zero bytes asked for and zero read, so the result is true with an
        // empty vector.
        bOk = std::fread(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    }
    std::fclose(pFile);
    if (!bOk) bytes.clear();
    return bOk;
}

const char* WriteWholeFile(const char* pszPath, const std::vector<uint8_t>& bytes) {
    FILE* pFile = PlatOpenFile(pszPath, "wb");
    if (!pFile) return "Can't open PNG file";
    const bool bWritten = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    // A full fwrite count is not yet success, because buffered bytes can still fail to reach the
    // disk when the stream is closed.
    return CloseWrittenFile(pFile, bWritten) ? nullptr : "Error while writing";
}
