#include "common/byte_reader.h"

#include <cstring>

bool CByteReader::Have(size_t n) {
    // Written so that it cannot overflow: n is compared with what is left, never added to the position.
    if (!m_bOk || n > m_nSize - m_nPos) {
        m_bOk = false;
        return false;
    }
    return true;
}

uint32_t CByteReader::ReadLe32() {
    if (!Have(4)) return 0;
    const uint32_t v = LoadLe32(m_pData + m_nPos);
    m_nPos += 4;
    return v;
}

uint32_t CByteReader::ReadBe32() {
    if (!Have(4)) return 0;
    const uint32_t v = LoadBe32(m_pData + m_nPos);
    m_nPos += 4;
    return v;
}

uint8_t CByteReader::ReadByte() {
    if (!Have(1)) return 0;
    return m_pData[m_nPos++];
}

void CByteReader::ReadBytes(void* pOut, size_t n) {
    if (!Have(n)) {
        std::memset(pOut, 0, n);
        return;
    }
    std::memcpy(pOut, m_pData + m_nPos, n);
    m_nPos += n;
}

void CByteReader::Skip(size_t n) {
    if (Have(n)) m_nPos += n;
}

// Each byte is widened to unsigned before it is shifted, so no sign bit leaks in.
uint32_t LoadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint32_t LoadBe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[3]) | static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[0]) << 24;
}

void StoreLe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

void StoreBe32(uint8_t* p, uint32_t v) {
    p[3] = static_cast<uint8_t>(v);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[0] = static_cast<uint8_t>(v >> 24);
}
