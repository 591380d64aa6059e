// time_stamp.h: the local time as the log shows it: "16:20:05" before a switch's heading, "2026-12-21 16:20:05"
// before each line of the log file.
#pragma once
#include <cstddef>

constexpr size_t kTimeOfDaySize = 9;     // "hh:mm:ss" and the terminator
constexpr size_t kDateAndTimeSize = 20;  // "yyyy-mm-dd hh:mm:ss" and the terminator

void FormTimeOfDay(char (&szOut)[kTimeOfDaySize]);
void FormDateAndTime(char (&szOut)[kDateAndTimeSize]);
