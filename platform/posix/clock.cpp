// clock.cpp (posix): the local time from the C library.
#include "platform/clock.h"

#include <ctime>

PlatLocalTime PlatGetLocalTime() {
    PlatLocalTime now{};
    const std::time_t nSeconds = std::time(nullptr);
    std::tm local{};
    // localtime_r: worker threads and the window thread may both ask.
    if (nSeconds == static_cast<std::time_t>(-1) || !localtime_r(&nSeconds, &local)) return now;
    now.nYear = local.tm_year + 1900;
    now.nMonth = local.tm_mon + 1;
    now.nDay = local.tm_mday;
    now.nHour = local.tm_hour;
    now.nMinute = local.tm_min;
    now.nSecond = local.tm_sec;
    return now;
}
