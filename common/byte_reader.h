// byte_reader.h: a bounds-checked reader over a byte buffer with a sticky error flag. A read past the end
// returns 0 and clears Ok(); parse a whole header, then test Ok() once.
#pragma once
#include <cstddef>
#include <cstdint>

class CByteReader {
public:
    CByteReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    bool Ok() const { return m_bOk; }
    size_t Pos() const { return m_nPos; }
    size_t Left() const { return m_nSize - m_nPos; }

    uint32_t ReadLe32();
    uint32_t ReadBe32();
    uint8_t ReadByte();
    // Copies n bytes into pOut; on overrun pOut is zero-filled and Ok() turns false.
    void ReadBytes(void* pOut, size_t n);
    void Skip(size_t n);

private:
    bool Have(size_t n);

    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
    bool m_bOk = true;
};

// Named stores for building headers and directory records in a buffer.
void StoreLe32(uint8_t* p, uint32_t v);
void StoreBe32(uint8_t* p, uint32_t v);
uint32_t LoadLe32(const uint8_t* p);
uint32_t LoadBe32(const uint8_t* p);
