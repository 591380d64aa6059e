// clock.h: the local date and time, for the times the log shows.
#pragma once

struct PlatLocalTime {
    int nYear;
    int nMonth;  // 1 to 12
    int nDay;    // 1 to 31
    int nHour;
    int nMinute;
    int nSecond;
};

// The local time now; all zero when the system cannot tell it.
PlatLocalTime PlatGetLocalTime();
