// entry_bytes.h: what the picture operations read: an entry's bytes with the archive's shared palette beside
// them, and whole files through the platform.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "picture/picture_codec.h"

class CFshFile;

// Records larger than this are refused rather than held in memory: no picture of these games comes near it.
constexpr size_t kMaxPictureBytes = 256u << 20;

class CEntryBytes {
public:
    // Reads the archive's "!pal" entry once, when it is a palette record.
    explicit CEntryBytes(const CFshFile& archive);
    // Reads the entry; false with the reason when its bytes cannot be read.
    bool Read(int nIndex, std::string& why);
    PictureBytes Bytes() const;

private:
    const CFshFile& m_archive;
    std::vector<uint8_t> m_record;
    std::vector<uint8_t> m_shared;
    bool m_bShared = false;
};

// The whole file; false when it cannot be read or is larger than kMaxPictureBytes.
bool ReadWholeFile(const char* pszPath, std::vector<uint8_t>& bytes);
// Creates or replaces the file with the bytes. Null when written, else the phrase for the line: "Can't open PNG
// file" or "Error while writing".
const char* WriteWholeFile(const char* pszPath, const std::vector<uint8_t>& bytes);
