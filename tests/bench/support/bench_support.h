// bench_support.h: what every benchmark shares: timing, the median of alternating rounds, shell commands, and
// the large archives the rebuild figures are measured on (streamed to disk, never held in memory).
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

double SecondsSince(BenchClock::time_point start);

// The median of the times: rounds of the things compared alternate, so that a busy moment of a shared machine
// falls on both sides, and the median drops the rounds it spoiled.
double Median(std::vector<double> times);

// The time of the FSH archive's rebuild (its close) with the small file queued as picture "new"; -1 when it
// cannot be opened.
double TimeFshRebuild(const std::string& archive, const std::string& smallFile);

// The command run by the shell; its time in seconds, or -1 when it fails.
double TimeShell(const std::string& command);
// The text in single quotes for the shell.
std::string ShellQuote(const std::string& text);

// An FSH archive of n pictures of nPictureSize bytes each, IDs "0000", "0001", ... in hex.
bool WriteBenchFsh(const std::string& path, int n, size_t nPictureSize);
// A BIG archive of n entries of nEntrySize bytes each, named "data\entry<i>.dat".
bool WriteBenchBig(const std::string& path, int n, uint32_t nEntrySize);
// A file of n bytes of a pattern.
bool WriteBenchFile(const std::string& path, size_t n, unsigned seed);
