// file_range.h: the copy of one range of a file named by its path (the COPY command, the imports), and the
// 32-bit range rules that every copy of the system keeps to. Copies of many ranges in one run use stream_copy.h.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int32_t kCopyBlockKickora = 65536;
constexpr int32_t kCopyBlockPictor = 98304;

// Block size of AppendFileRange; each program sets it once at start (64 KiB unless set).
void SetCopyBlockSize(int32_t nBytes);
int32_t GetCopyBlockSize();

// Appends bytes nStart to nEnd of the file at pszPath (nEnd -1: the file's size) at pOut's current position.
// False, with nothing written, when pOut or the path is missing or empty, the source cannot be opened, nStart
// is negative or above nEnd, or nEnd is -1 and the source holds 2 GiB or more. A source shorter than the
// range yields zeros for the missing part.
bool AppendFileRange(FILE* pOut, const char* pszPath, int32_t nStart, int32_t nEnd);

// True when 32-bit signed offsets reach the whole range: start and length not negative, the end at most
// INT32_MAX. Every copy of the system keeps to such ranges.
bool IsRange32(int64_t nStart, int64_t nLength);

// True when the file at pszPath opens and holds 2 GiB or more, which no 32-bit range can reach the end of.
bool IsFileBeyondRange(const char* pszPath);

// The size of the file at pszPath when it opens and one range can take it whole (below 2 GiB); else false.
bool MeasureRangeSource(const char* pszPath, uint32_t* pnSize);
