// time_stamp.cpp: the local time in the two forms the log uses.
#include "core/time_stamp.h"

#include <cstdio>

#include "platform/clock.h"

namespace {
// Each field is cut to its width, so that a value the system got wrong cannot overrun the text.
int Field(int nValue, int nLimit) {
    return nValue < 0 ? 0 : nValue % nLimit;
}
}  // namespace

void FormTimeOfDay(char (&szOut)[kTimeOfDaySize]) {
    const PlatLocalTime now = PlatGetLocalTime();
    std::snprintf(szOut, sizeof(szOut), "%02d:%02d:%02d", Field(now.nHour, 100), Field(now.nMinute, 100),
                  Field(now.nSecond, 100));
}

void FormDateAndTime(char (&szOut)[kDateAndTimeSize]) {
    const PlatLocalTime now = PlatGetLocalTime();
    std::snprintf(szOut, sizeof(szOut), "%04d-%02d-%02d %02d:%02d:%02d", Field(now.nYear, 10000),
                  Field(now.nMonth, 100), Field(now.nDay, 100), Field(now.nHour, 100), Field(now.nMinute, 100),
                  Field(now.nSecond, 100));
}
